// Union, for a Machine. The equipped monster gains 500 ATK and DEF.
#include "card_script.h"

namespace c23265594 {

constexpr Passcode id = 23265594;

static void initial_effect(Card c) {
  aux::AddUnionProcedure(c, [](Card monster) { return monster.IsRace(RACE_MACHINE); });
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(500).RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23265594
