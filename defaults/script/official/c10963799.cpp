// Neither player can Special Summon monsters, except WATER monsters.
#include "card_script.h"

namespace c10963799 {

constexpr Passcode id = 10963799;

static bool splimit(Effect, Card c) { return c.GetAttribute() != ATTRIBUTE_WATER; }

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(splimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10963799
