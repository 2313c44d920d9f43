// LIGHT monsters you control gain 300 ATK for each card equipped to this card.
#include "card_script.h"

namespace c13220032 {

constexpr Passcode id = 13220032;

static int atkval(Effect e, Card) { return 300 * e.GetHandler().GetEquipCount(); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction([](Card tc) { return tc.IsAttribute(ATTRIBUTE_LIGHT); }))
      .SetValue(atkval)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13220032
