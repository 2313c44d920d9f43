// Neither player can Fusion Summon.
#include "card_script.h"

namespace c27581098 {

// A restriction on both players tests the summon type of a Special Summon while this card is in
// its zone.
constexpr Passcode id = 27581098;

static bool splimit(Effect, Card, Player, SummonType type) {
  // Every bit of the constant must be present, so a type sharing only some of them is not blocked.
  return (type & SUMMON_TYPE_FUSION) == SUMMON_TYPE_FUSION;
}

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both)
      .SetTarget(splimit)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27581098
