// Equip only to a Machine monster. It gains 300 ATK and DEF.
#include "card_script.h"

namespace c25769732 {

constexpr Passcode id = 25769732;

static bool filter(Card c) { return c.IsRace(RACE_MACHINE); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, filter);
  aux::AddEquipStatChange(c, 300, 300);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25769732
