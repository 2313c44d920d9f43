// Equip only to a Dragon monster. It gains 300 ATK and DEF.
#include "card_script.h"

namespace c1435851 {

constexpr Passcode id = 1435851;

static bool filter(Card c) { return c.IsRace(RACE_DRAGON); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, filter);
  aux::AddEquipStatChange(c, 300, 300);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1435851
