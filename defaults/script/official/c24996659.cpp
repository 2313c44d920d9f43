// Watt monsters you control cannot be destroyed by battle while they attack.
#include "families/watt.h"

namespace c24996659 {

constexpr Passcode id = 24996659;

static bool attacking_watt(Effect, Card c) { return watt::Is(c) && Duel::GetAttacker() == c; }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(attacking_watt)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WATT}}; }

}  // namespace c24996659
