// When your opponent takes battle damage from a direct attack: gain Life Points equal to the
// damage they took.
#include "card_script.h"

namespace c22537443 {

constexpr Passcode id = 22537443;

static bool condition(const Call& call) { return call.ep != call.tp && !Duel::GetAttackTarget(); }

static bool target(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_RECOVER, call.tp, call.ev);
}

static void activate(const Call&) { step::RecoverTargetPlayer(); }

static void initial_effect(Card c) {
  Activation(c, EVENT_BATTLE_DAMAGE)
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22537443
