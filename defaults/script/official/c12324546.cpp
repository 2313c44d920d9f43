// Equip only to a Six Samurai monster. It gains 200 ATK and DEF. If the equipped monster would be
// destroyed, destroy this card instead.
#include "families/six_samurai.h"

namespace c12324546 {

constexpr Passcode id = 12324546;

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, six_samurai::Is);
  aux::AddEquipStatChange(c, 200, 200);
  EquipEffect(c, EFFECT_DESTROY_SUBSTITUTE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(1)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c12324546
