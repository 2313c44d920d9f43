// Your monsters of the listed name can attack directly. Your face-up copies of the listed Field
// Spell cannot be destroyed by card effects, or targeted by the opponent's.
#include "card_script.h"

namespace c14512825 {

constexpr Passcode id = 14512825;
constexpr Passcode kDirectAttacker = 78527720;

static bool is_protected(Effect, Card c) { return c.IsFaceup() && c.IsCode(CARD_STROMBERG); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card monster) { return monster.IsCode(kDirectAttacker); })
      .Register();

  Effect protection = FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
                          .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
                          .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
                          .SetTarget(is_protected)
                          .SetValue(1)
                          .Register();
  protection.Clone().SetCode(EFFECT_CANNOT_BE_EFFECT_TARGET).SetValue(aux::tgoval).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_STROMBERG, kDirectAttacker}};
}

}  // namespace c14512825
