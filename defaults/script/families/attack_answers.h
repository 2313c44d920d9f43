// What the answers to an attack share.
#pragma once

#include "card_script.h"

namespace attack_answers {

// The player takes no battle damage until the end of this Damage Step.
inline void ShieldFromBattleDamage(const Call& call, Callback value = {}) {
  PlayerEffect(call.Handler(), EFFECT_AVOID_BATTLE_DAMAGE, Side::You)
      .SetValue(value)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
}

// Battle damage is about to hit the player.
inline bool AboutToBeHit(const Call& call) { return Duel::GetBattleDamage(call.tp) > 0; }

// The opponent's monster attacks directly: the side that it attacks for, from the battle, which an
// attacker that an earlier link's cost moved on no longer tells of itself.
inline bool TheyAttackDirectly(const Call& call) {
  return step::BattleSideOf(Duel::GetAttacker()) == call.Opponent() && !Duel::GetAttackTarget();
}

// For the Synchro Summons that banish their materials: the Tuners and non-Tuners that may go.
inline bool Banishable(Card c) {
  return c.IsAbleToRemove() && aux::SpElimFilter(c, {.faceup = true});
}

}  // namespace attack_answers
