// Target 1 face-up monster: it loses 500 DEF until the end of the turn.
#include "families/goat_statistics.h"

namespace c504700002 {

constexpr Passcode id = 504700002;

static void initial_effect(Card c) {
  goat::CombatActivation(c)
      .Does(goat_statistics::Change(CATEGORY_DEFCHANGE, EFFECT_UPDATE_DEFENSE, -500))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700002
