// While you control another monster, this card cannot be chosen as an attack target. Your Warrior
// monsters gain 400 ATK.
#include "card_script.h"

namespace c10375182 {

constexpr Passcode id = 10375182;

static bool condition(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_MZONE) > 1;
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(condition)
      .SetValue(aux::imval1)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card monster) { return monster.IsRace(RACE_WARRIOR); })
      .SetValue(400)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10375182
