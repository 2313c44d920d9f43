// When a monster effect or a Trap Card is activated while you control a Level 7 or higher Tribute
// Summoned monster: negate the activation, and destroy that card.
#include "card_script.h"

namespace c20140382 {

constexpr Passcode id = 20140382;

static bool filter(Card c) { return c.IsFaceup() && c.IsLevelAbove(7) && c.IsTributeSummoned(); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(filter)) &&
         (aux::CanNegateMonsterEffect(call) || aux::CanNegateTrapCard(call));
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING).SetCondition(condition).Does(action::NegateAndDestroy()).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20140382
