// 2 Level 3 monsters. Once per turn, during the Damage Step, before damage calculation, when your
// Djinn Xyz monster attacks a monster: you can detach 1 material from this card; the ATK of your
// attacking monster becomes double its current ATK until the end of this turn.
#include "card_script.h"

namespace c26563200 {

constexpr Passcode id = 26563200;

static bool condition(const Call& call) {
  if (Duel::GetCurrentPhase() != PHASE_DAMAGE || Duel::IsDamageCalculated()) return false;
  Card attacker = Duel::GetAttacker();
  return attacker && attacker.IsControler(call.tp) && attacker.IsRelateToBattle() &&
         attacker.IsSetCard(SET_DJINN) && attacker.IsType(TYPE_XYZ) && Duel::GetAttackTarget();
}

static void operation(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (!attacker || !attacker.IsRelateToBattle() || !attacker.IsFaceup()) return;
  step::Give(call.Handler(), attacker, EFFECT_SET_ATTACK_FINAL, attacker.GetAttack() * 2,
             RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 3, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetCost(Cost::DetachFromSelf(1))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DJINN}}; }

}  // namespace c26563200
