// Insect monsters the opponent controls cannot declare an attack.
#include "card_script.h"

namespace c23615409 {

constexpr Passcode id = 23615409;

static bool is_insect(Effect, Card c) { return c.IsRace(RACE_INSECT); }

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget(is_insect)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23615409
