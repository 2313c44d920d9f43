// Equip only to a Zombie monster. It gains 300 ATK and DEF.
#include "card_script.h"

namespace c15052462 {

constexpr Passcode id = 15052462;

static bool filter(Card c) { return c.IsRace(RACE_ZOMBIE); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, filter);
  aux::AddEquipStatChange(c, 300, 300);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15052462
