// Neither player can Special Summon monsters with 1000 or less ATK.
#include "card_script.h"

namespace c19844995 {

constexpr Passcode id = 19844995;

static bool splimit(Effect, Card c) { return c.IsAttackBelow(1000); }

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(splimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19844995
