// All WATER monsters in both hands and on the field lose 1 Level, and those on the field gain 200
// ATK and DEF.
#include "card_script.h"

namespace c295517 {

constexpr Passcode id = 295517;

static bool filter(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }

static void initial_effect(Card c) {
  Activation(c).Register();
  FieldEffect(c, LOCATION_FZONE, EFFECT_UPDATE_LEVEL)
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_HAND | LOCATION_MZONE)
      .SetTarget(aux::TargetBoolFunction(filter))
      .SetValue(-1)
      .Register();
  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, filter, 200, 200);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c295517
