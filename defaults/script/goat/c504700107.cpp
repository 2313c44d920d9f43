// While a WATER monster is face-up on the field, control of this card cannot change. While a WIND
// monster is, when its attack destroys an opponent's monster: it can attack once more in a row.
#include "families/goat_victors.h"

namespace c504700107 {

constexpr Passcode id = 504700107;

static bool ctcon() { return goat_victors::IsAnyFaceup(ATTRIBUTE_WATER); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_CHANGE_CONTROL)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(ctcon)
      .Register();

  goat_victors::ChainAttackTrigger(c, goat_victors::IsAnyWindFaceup)
      .SetDescription(aux::Stringid(id, 0))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700107
