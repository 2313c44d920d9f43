// Target 1 face-up monster: equip this card to it. It gains 300 ATK and DEF. During damage
// calculation, when it attacks a monster, it also gains ATK equal to half that monster's ATK.
#include "families/goat.h"

namespace c504700111 {

constexpr Passcode id = 504700111;

static bool condition(const Call&) { return aux::StatChangeDamageStepCondition(); }

static bool target(const Call& call) {
  return step::TargetToEquipSelf(call, Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool atkcon(Effect e) {
  Card attacker = Duel::GetAttacker();
  return Duel::IsPhase(PHASE_DAMAGE_CAL) && attacker &&
         attacker == e.GetHandler().GetEquipTarget() && Duel::GetAttackTarget();
}

static int atkval(Effect, Card) { return Half(Duel::GetAttackTarget().GetAttack()); }

static void operation(const Call& call) {
  if (!step::EquipSelfToTarget(call)) return;
  Card c = call.Handler();
  WhileEquipped(c, EFFECT_UPDATE_ATTACK).SetValue(300).Register();
  WhileEquipped(c, EFFECT_UPDATE_DEFENSE).SetValue(300).Register();
  WhileEquipped(c, EFFECT_UPDATE_ATTACK).SetCondition(atkcon).SetValue(atkval).Register();
  step::LimitEquip(c);
}

static void initial_effect(Card c) {
  SelfEquipActivation(c)
      .AddProperty(EFFECT_FLAG_DAMAGE_CAL)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700111
