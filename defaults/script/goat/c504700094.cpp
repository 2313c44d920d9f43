// Target the attacking monster: it loses 700 ATK until the end of the turn.
#include "families/goat_statistics.h"

namespace c504700094 {

constexpr Passcode id = 504700094;

// Whichever player controls the attacker.
static bool target(const Call& call) { return step::TargetAttacker(call); }

static void activate(const Call& call) {
  goat_statistics::ChangeTarget(call, EFFECT_UPDATE_ATTACK, -700);
}

static void initial_effect(Card c) {
  goat::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700094
