// Your Fish, Sea Serpent and Aqua monsters inflict piercing battle damage.
#include "card_script.h"

namespace c30464153 {

constexpr Passcode id = 30464153;

static bool target(Effect, Card c) { return c.IsRace(RACE_FISH | RACE_SEASERPENT | RACE_AQUA); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_PIERCE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(target)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30464153
