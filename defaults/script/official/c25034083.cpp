// The opponent's monsters cannot choose face-up monsters of other names as attack targets.
#include "card_script.h"

namespace c25034083 {

constexpr Passcode id = 25034083;

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue([](Effect, Card target) { return target.IsFaceup() && !target.IsCode(id); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c25034083
