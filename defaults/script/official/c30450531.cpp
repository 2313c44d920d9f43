// Target 1 Gravekeepers monster in your Graveyard; Special Summon it. Unaffected by the seal on the
// Graveyard.
#include "families/gravekeepers.h"

namespace c30450531 {

constexpr Passcode id = 30450531;

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, gravekeepers::Is)))
      .Register();

  gravekeepers::AddSealImmunity(c);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GRAVEKEEPERS}};
}

}  // namespace c30450531
