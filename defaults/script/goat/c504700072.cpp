// Target 1 face-up monster that has DEF: it gains 500 DEF until the end of the turn.
#include "families/goat_statistics.h"

namespace c504700072 {

constexpr Passcode id = 504700072;

static void initial_effect(Card c) {
  goat::CombatActivation(c)
      .Does(goat_statistics::Change(CATEGORY_DEFCHANGE, EFFECT_UPDATE_DEFENSE, 500,
                                    goat_statistics::HasDefense))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700072
