// Neither player can target Dragon monsters on the field with card effects.
#include "card_script.h"

namespace c17985575 {

constexpr Passcode id = 17985575;

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget([](Effect, Card monster) { return monster.IsRace(RACE_DRAGON); })
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17985575
