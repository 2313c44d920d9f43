// If this card is Normal or Special Summoned: you can add 1 non-Warrior Vanquish Soul monster from
// your Deck to your hand. Once per turn (Quick Effect): you can reveal 1 FIRE monster in your
// hand; this card cannot be destroyed by card effects this turn; or reveal FIRE and DARK monsters
// in your hand; destroy the other monsters in this card's column. You can activate only 1 effect
// of cards of this name per chain.
#include "families/vanquish_soul.h"

namespace c29302858 {

constexpr Passcode id = 29302858;

static bool searched(Card c) {
  return c.IsMonster() && vanquish_soul::Is(c) && !c.IsRace(RACE_WARRIOR);
}

static Group column(Card c) {
  return c.GetColumnGroup().Filter(
      [c](Card other) { return other != c && other.IsLocation(LOCATION_MZONE); });
}

static bool target(const Call& call) {
  bool shield = Duel::IsExistingMatchingCard(vanquish_soul::Unrevealed(call.tp, ATTRIBUTE_FIRE));
  bool wipe = !column(call.Handler()).empty() &&
              vanquish_soul::CanRevealBoth(call.tp, ATTRIBUTE_FIRE, ATTRIBUTE_DARK);
  if (call.IsProbe()) return shield || wipe;
  int option =
      Duel::SelectEffect(call.tp, {{shield, aux::Stringid(id, 2)}, {wipe, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == 1) {
    vanquish_soul::RevealOne(call.tp, ATTRIBUTE_FIRE);
    call.e.SetCategory(CATEGORY_NONE);
  } else {
    vanquish_soul::RevealBoth(call.tp, ATTRIBUTE_FIRE, ATTRIBUTE_DARK);
    call.e.SetCategory(CATEGORY_DESTROY);
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(column(call.Handler())));
  }
  return true;
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  if (call.e.GetLabel() == 1) {
    if (!c.IsFaceup()) return;
    SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
        .SetDescription(aux::SystemString(3001))
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
        .SetValue(1)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .Register();
    return;
  }
  Group doomed = column(c);
  if (!doomed.empty()) Duel::Destroy(doomed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  vanquish_soul::AddSummonSearch(c, id, searched);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::HardOncePerChain(id))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VANQUISH_SOUL}};
}

}  // namespace c29302858
