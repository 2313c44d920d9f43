// Neither player can Special Summon monsters, except EARTH monsters.
#include "card_script.h"

namespace c19740112 {

constexpr Passcode id = 19740112;

static bool splimit(Effect, Card c) { return c.GetAttribute() != ATTRIBUTE_EARTH; }

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(splimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19740112
