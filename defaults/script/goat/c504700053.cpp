// While a FIRE monster is face-up on the field, this card gains 500 ATK. While a WIND monster is,
// when its attack destroys an opponent's monster: it can attack once more in a row.
#include "families/goat_victors.h"

namespace c504700053 {

constexpr Passcode id = 504700053;

static bool atkcon() { return goat_victors::IsAnyFaceup(ATTRIBUTE_FIRE); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(500)
      .Register();

  goat_victors::ChainAttackTrigger(c, goat_victors::IsAnyWindFaceup)
      .SetDescription(aux::Stringid(id, 0))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700053
