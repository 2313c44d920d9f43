// Target 1 face-up monster: it gains 500 ATK until the end of the turn.
#include "families/goat_statistics.h"

namespace c504700027 {

constexpr Passcode id = 504700027;

static void initial_effect(Card c) {
  goat::CombatActivation(c)
      .Does(goat_statistics::Change(CATEGORY_ATKCHANGE, EFFECT_UPDATE_ATTACK, 500))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700027
