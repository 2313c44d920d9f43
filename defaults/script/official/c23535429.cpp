// During the Damage Step, before damage calculation, when a Defense Position monster you control is
// attacked (Quick Effect): you can send this card from your hand to the Graveyard; that monster
// gains 1500 DEF until the end of this turn.
#include "card_script.h"

namespace c23535429 {

constexpr Passcode id = 23535429;

static bool condition(const Call& call) {
  if (Duel::GetCurrentPhase() != PHASE_DAMAGE || Duel::IsDamageCalculated()) return false;
  Card target = Duel::GetAttackTarget();
  return target && target.IsControler(call.tp) && target.IsDefensePos();
}

static void operation(const Call& call) {
  Card target = Duel::GetAttackTarget();
  if (!target || !target.IsRelateToBattle()) return;
  step::Give(call.Handler(), target, EFFECT_UPDATE_DEFENSE, 1500, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DEFCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(condition)
      .SetCost(Cost::SelfToGrave)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23535429
