// Monster effect, at the start of the Damage Step, if this card battles a face-up Pendulum monster:
// halve this card's ATK and DEF until the end of the Damage Step.
#include "families/pendulums.h"

namespace c2396042 {

constexpr Passcode id = 2396042;
constexpr ResetFlags kDamageStep =
    RESET_EVENT | RESETS_STANDARD_DISABLE | RESET_PHASE | PHASE_DAMAGE;

static bool condition(const Call& call) {
  Card opposing = call.Handler().GetBattleTarget();
  return opposing && pendulums::IsFaceup(opposing);
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_SET_DEFENSE_FINAL, Half(c.GetDefense()), kDamageStep);
  step::Give(c, c, EFFECT_SET_ATTACK_FINAL, Half(c.GetAttack()), kDamageStep);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2396042
