// All WIND monsters gain 500 ATK, and all EARTH monsters lose 400 ATK.
#include "card_script.h"

namespace c28470714 {

// While this card is in the Monster Zone, two continuous effects change the ATK of monsters on
// both sides by attribute.
constexpr Passcode id = 28470714;

static bool wind(Effect, Card c) { return c.IsAttribute(ATTRIBUTE_WIND); }
static bool earth(Effect, Card c) { return c.IsAttribute(ATTRIBUTE_EARTH); }

static void initial_effect(Card c) {
  Effect boost = FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
                     .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
                     .SetTarget(wind)
                     .SetValue(500)
                     .Register();
  // The clone keeps the code and ranges; a monster matching both filters ends at 500 - 400 = +100.
  boost.Clone().SetTarget(earth).SetValue(-400).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28470714
