// All Level 2 or lower WATER Aqua monsters on the field gain 1200 ATK.
#include "card_script.h"

namespace c2084239 {

constexpr Passcode id = 2084239;

static bool filter(Card c) {
  return c.IsLevelBetween(1, 2) && c.IsAttribute(ATTRIBUTE_WATER) && c.IsRace(RACE_AQUA);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  MonstersEffect(c, LOCATION_FZONE, EFFECT_UPDATE_ATTACK, Side::Both, filter)
      .SetValue(1200)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2084239
