// Monsters cannot target Machina monsters for attacks, except monsters with this card's name.
#include "card_script.h"

namespace c23782705 {

constexpr Passcode id = 23782705;

static bool sheltered(Effect, Card c) { return c.IsSetCard(SET_MACHINA) && c.GetCode() != id; }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(sheltered)
      .SetValue(aux::imval1)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MACHINA}};
}

}  // namespace c23782705
