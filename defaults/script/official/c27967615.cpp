// Equip only to a Level 6 or lower Fusion monster. It gains 1500 ATK and DEF.
#include "card_script.h"

namespace c27967615 {

constexpr Passcode id = 27967615;

static bool filter(Card c) { return c.IsType(TYPE_FUSION) && c.IsLevelBelow(6); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, filter);
  aux::AddEquipStatChange(c, 1500, 1500);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27967615
