// If this card is sent from your hand to the Graveyard by your opponent's card effect: inflict 2000
// damage to your opponent.
#include "card_script.h"

namespace c12160911 {

constexpr Passcode id = 12160911;

static bool condition(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND) && call.rp != call.tp &&
         (call.r & REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::DamageOpponent(2000))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12160911
