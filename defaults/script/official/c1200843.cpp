// Equip only to a Spirit monster. It need not return to the hand. If it would be destroyed by
// battle, this card is destroyed instead.
#include "card_script.h"
#include "families/equip_protections.h"

namespace c1200843 {

constexpr Passcode id = 1200843;

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, [](Card monster) { return monster.IsType(TYPE_SPIRIT); });
  EquipEffect(c, EFFECT_SPIRIT_MAYNOT_RETURN).SetRange(LOCATION_SZONE).Register();
  EquipEffect(c, EFFECT_DESTROY_SUBSTITUTE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(equip_protections::ByBattle)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_card_types = {TYPE_SPIRIT}};
}

}  // namespace c1200843
