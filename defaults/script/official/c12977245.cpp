// While this card is on the field, the opponent's monsters cannot attack your face-up Altergeist
// monsters other than ones of this card's name, and the opponent's effects cannot target them.
#include "families/altergeist.h"

namespace c12977245 {

constexpr Passcode id = 12977245;

static bool is_shielded(Effect, Card c) { return altergeist::IsFaceup(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(is_shielded)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(is_shielded)
      .SetValue(aux::tgoval)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ALTERGEIST}};
}

}  // namespace c12977245
