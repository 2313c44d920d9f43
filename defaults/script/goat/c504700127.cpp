// In the Damage Step, before damage calculation, if an opponent's monster attacks a monster: target
// 1 other face-up monster you control; the attacked monster gains its ATK until the end of damage
// calculation.
#include "families/goat_statistics.h"

namespace c504700127 {

constexpr Passcode id = 504700127;

static bool condition(const Call& call) {
  return Duel::IsPhase(PHASE_DAMAGE) && !Duel::IsDamageCalculated() && Duel::GetAttackTarget() &&
         Duel::GetAttacker().IsControler(call.Opponent());
}

static Query lenders(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Except(Duel::GetAttackTarget());
}

static void activate(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  Card lender = step::FaceupTarget(call);
  if (!lender || !attacked || !attacked.IsFaceup() || !attacked.IsRelateToBattle()) return;
  step::Give(call.Handler(), attacked, EFFECT_UPDATE_ATTACK, lender.GetAttack(),
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE_CAL);
}

static void initial_effect(Card c) {
  goat::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(goat_statistics::TargetFaceup(lenders))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700127
