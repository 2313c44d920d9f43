// During the Damage Step, before damage calculation, when your monster battles: you can send this
// card from your hand to the GY; that monster gains 300 ATK until the end of this turn.
#include "card_script.h"

namespace c25727454 {

constexpr Passcode id = 25727454;

static bool before_damage() {
  return Duel::GetCurrentPhase() == PHASE_DAMAGE && !Duel::IsDamageCalculated();
}

static bool condition(const Call& call) {
  if (!before_damage()) return false;
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  return (attacker.IsControler(call.tp) && attacker.IsRelateToBattle()) ||
         (target && target.IsControler(call.tp) && target.IsRelateToBattle());
}

static void activate(const Call& call) {
  Card monster =
      Duel::GetTurnPlayer() == call.Opponent() ? Duel::GetAttackTarget() : Duel::GetAttacker();
  if (!monster || !monster.IsRelateToBattle() || !monster.IsFaceup()) return;
  step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, 300, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(condition)
      .SetCost(Cost::SelfToGrave)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25727454
