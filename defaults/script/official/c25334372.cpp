// When your monster attacks a monster with higher ATK, while the Life Points of the players
// differ, at the start of damage calculation: your attacking monster gains ATK equal to the
// difference, during that damage calculation only. You can only activate 1 card with this name
// per turn.
#include "card_script.h"

namespace c25334372 {

constexpr Passcode id = 25334372;

static int difference() { return std::abs(Duel::GetLP(PLAYER_0) - Duel::GetLP(PLAYER_1)); }

static bool condition(const Call& call) {
  Card attacker = Duel::GetAttacker(), attacked = Duel::GetAttackTarget();
  return attacked && attacker.IsControler(call.tp) && attacker.GetAttack() < attacked.GetAttack() &&
         difference() != 0;
}

static void activate(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (!attacker.IsFaceup() || !attacker.IsRelateToBattle()) return;
  step::Give(call.Handler(), attacker, EFFECT_UPDATE_ATTACK, difference(),
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE_CAL);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25334372
