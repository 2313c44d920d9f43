// Neither player can Special Summon monsters from the Graveyard.
#include "card_script.h"

namespace c26586849 {

constexpr Passcode id = 26586849;

static bool splimit(Effect, Card c) { return c.IsLocation(LOCATION_GRAVE) && c.IsMonster(); }

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(splimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26586849
