// Equip only to a FIRE monster. It gains 400 ATK and loses 200 DEF.
#include "card_script.h"

namespace c18937875 {

constexpr Passcode id = 18937875;

static bool filter(Card c) { return c.IsAttribute(ATTRIBUTE_FIRE); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, filter);
  aux::AddEquipStatChange(c, 400, -200);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18937875
