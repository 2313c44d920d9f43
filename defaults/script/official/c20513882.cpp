// Tribute 1 monster: add 1 monster with the same original Level, Type and Attribute but another
// original name from your Deck or Graveyard to your hand.
#include "card_script.h"

namespace c20513882 {

constexpr Passcode id = 20513882;

// Original values are compared, so a Level 4 monster whose Level was changed to 6 still looks for
// an original Level 4. The differing code also keeps the tributed monster from matching itself in
// the Graveyard.
static Filter alike(Card key) {
  return [key](Card c) {
    return c.IsMonster() && c.GetOriginalLevel() == key.GetOriginalLevel() &&
           c.GetOriginalRace() == key.GetOriginalRace() &&
           c.GetOriginalAttribute() == key.GetOriginalAttribute() &&
           c.GetOriginalCode() != key.GetOriginalCode() && c.IsAbleToHand();
  };
}

static Filter key_filter(Player tp) {
  return [tp](Card c) {
    // Without this test, two monsters whose original Level reads 0 would count as equal.
    return c.GetOriginalLevel() > 0 &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK | LOCATION_GRAVE).Where(alike(c)));
  };
}

static bool target(const Call& call) {
  TributeOptions tribute = {.filter = key_filter(call.tp), .min = 1, .from_hand = false};
  if (call.IsProbe()) {
    // The cost function is only Cost::Mark, so the probe needs that mark before it looks for a
    // Tribute; the Tribute itself is paid below.
    if (!Cost::UseMark(call)) return false;
    return Duel::CheckReleaseGroupCost(call.tp, tribute);
  }
  Group tributed = Duel::SelectReleaseGroupCost(call.tp, tribute);
  // Carries the tributed monster over to activate, which matches against it.
  call.e.SetLabelObject(tributed.GetFirst());
  Duel::Release(tributed, REASON_COST);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Card key = call.e.GetLabelObject<Card>();
  if (!key) return;
  // Matches are looked up afresh at resolution, since the Deck and Graveyard may have changed
  // after the Tribute.
  Query found = Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(alike(key));
  step::AddToHand(call.tp, step::GraveGuarded(call, found));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetLabel(0)
      .SetCost(Cost::Mark)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20513882
