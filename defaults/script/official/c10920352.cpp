// Cannot be Special Summoned, except by an effect that ignores summoning conditions. Cannot be
// destroyed by card effects.
#include "families/hero.h"

namespace c10920352 {

constexpr Passcode id = 10920352;

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();
  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10920352
