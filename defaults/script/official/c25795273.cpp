// All monsters on the field lose 300 ATK and DEF for each of their Levels or Ranks.
#include "card_script.h"

namespace c25795273 {

constexpr Passcode id = 25795273;

static int value(Effect, Card c) {
  return -300 * (c.IsType(TYPE_XYZ) ? c.GetRank() : c.GetLevel());
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetValue(value)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25795273
