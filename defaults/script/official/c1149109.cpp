// Cards in either Deck cannot be added to the hand, and monsters in either Deck cannot be Special
// Summoned. Destroy this card during your second Standby Phase after its activation.
#include "families/upkeep_and_enforcers.h"

namespace c1149109 {

constexpr Passcode id = 1149109;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  upkeep_and_enforcers::StartCountdown(call);
  return true;
}

static void initial_effect(Card c) {
  Activation(c).SetTarget(target).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_TO_HAND)
      .SetTargetRange(LOCATION_DECK, LOCATION_DECK)
      .Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
      .SetTargetRange(LOCATION_DECK, LOCATION_DECK)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1149109
