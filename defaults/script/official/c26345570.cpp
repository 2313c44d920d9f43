// Chronomaly monsters you control gain 800 ATK.
#include "families/chronomaly.h"

namespace c26345570 {

// Pairs an activation that does nothing by itself with a continuous ATK modifier that applies only
// from the Spell and Trap Zone.
constexpr Passcode id = 26345570;

static void initial_effect(Card c) {
  Activation(c).Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK, Side::You, chronomaly::Is)
      .SetValue(800)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CHRONOMALY}};
}

}  // namespace c26345570
