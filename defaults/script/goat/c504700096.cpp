// Your opponent declares a Level. Reveal cards from the top of your Deck until you reveal a monster
// that can be Normal Summoned. If its Level is not the declared one, Special Summon it and send the
// other revealed cards to the Graveyard; otherwise send all of them there. If there is none, your
// Deck is shown and shuffled.
#include "families/goat_card_flow.h"

namespace c504700096 {

constexpr Passcode id = 504700096;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return goat_card_flow::CanActivateExcavation(call.tp) &&
           Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
  }
  goat_card_flow::DeclareExcavation();
  return true;
}

static void activate(const Call& call) {
  if (!goat_card_flow::CanExcavate(call.tp)) return;
  Duel::Hint(HINT_SELECTMSG, call.Opponent(), HINTMSG_LVRANK);
  int level = Duel::AnnounceLevel(call.Opponent());
  goat_card_flow::Excavate(
      call, [level](Card c) { return c.GetLevel() == level; }, REASON_EFFECT | REASON_EXCAVATE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700096
