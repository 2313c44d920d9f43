// Amazoness monsters you control cannot be destroyed by battle.
#include "families/amazoness.h"

namespace c15951532 {

constexpr Passcode id = 15951532;

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(amazoness::IsMember))
      .SetValue(1)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AMAZONESS}};
}

}  // namespace c15951532
