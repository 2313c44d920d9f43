// Equip Spells you control cannot be destroyed by card effects. This card gains 500 ATK for each
// card equipped to it.
#include "card_script.h"

namespace c29330706 {

constexpr Passcode id = 29330706;

static int atkval(Effect, Card c) { return 500 * c.GetEquipCount(); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetTargetRange(LOCATION_SZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card card) { return card.IsType(TYPE_EQUIP); })
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29330706
