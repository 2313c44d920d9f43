// Pendulum effects: Normal Monsters gain 200 ATK. You take no damage from the battles of your
// Normal Monsters.
#include "card_script.h"

namespace c21970285 {

constexpr Passcode id = 21970285;

static bool is_normal(Effect, Card c) { return c.IsType(TYPE_NORMAL); }

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  FieldEffect(c, LOCATION_PZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(is_normal)
      .SetValue(200)
      .Register();

  FieldEffect(c, LOCATION_PZONE, EFFECT_AVOID_BATTLE_DAMAGE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(is_normal)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21970285
