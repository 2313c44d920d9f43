// Target 1 face-up monster that has DEF: its DEF becomes 0 until the end of the turn.
#include "families/goat_statistics.h"

namespace c504700028 {

constexpr Passcode id = 504700028;

static void initial_effect(Card c) {
  goat::CombatActivation(c)
      .Does(goat_statistics::Change(CATEGORY_DEFCHANGE, EFFECT_SET_DEFENSE_FINAL, 0,
                                    goat_statistics::HasDefense))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700028
