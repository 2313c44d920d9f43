// When a monster you control is attacked, at the start of damage calculation: it cannot be
// destroyed by that battle, and your opponent takes twice the battle damage you take from it. You
// can only activate 1 card with this name per turn.
#include "card_script.h"

namespace c20735371 {

constexpr Passcode id = 20735371;

static bool condition(const Call& call) {
  // The side it fights on, as the battle tells it: one that has moved on since no longer tells
  // of itself who controlled it.
  Card attacked = Duel::GetAttackTarget();
  return attacked && step::BattleSideOf(attacked) == call.tp &&
         Duel::GetFlagEffect(call.tp, id) == 0;
}

static void reflect(const Call& call) {
  if (call.ep == call.tp && call.eg.GetFirst().IsRelateToBattle()) {
    Duel::Damage(call.Opponent(), call.ev * 2, REASON_EFFECT);
  }
}

static void activate(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  if (!attacked || !attacked.IsRelateToBattle() || !attacked.IsFaceup()) return;
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  step::Give(call.Handler(), attacked, EFFECT_INDESTRUCTABLE_BATTLE, 1, RESET_PHASE | PHASE_DAMAGE);
  DuelWatcher(call.Handler(), EVENT_BATTLE_DAMAGE)
      .SetOperation(reflect)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20735371
