// Equip only to a WATER monster. It gains 400 ATK and loses 200 DEF.
#include "card_script.h"

namespace c2370081 {

constexpr Passcode id = 2370081;

static bool filter(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, filter);
  aux::AddEquipStatChange(c, 400, -200);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2370081
