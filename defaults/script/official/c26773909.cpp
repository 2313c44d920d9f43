// In the Battle Phase, target 1 face-up monster you control that has less ATK than your Life Points
// and has not attacked directly this turn: lose Life Points equal to its ATK; this turn its ATK is
// doubled and it cannot attack directly. Only one of these may be activated per turn.
#include "families/statistic_changes.h"

namespace c26773909 {

constexpr Passcode id = 26773909;

static void note_direct_attack(const Call& call) {
  Card attacker = call.eg.GetFirst();
  if (!attacker.HasFlagEffect(id) && !Duel::GetAttackTarget())
    attacker.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool condition() { return Duel::IsBattlePhase() && aux::StatChangeDamageStepCondition(); }

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([life = Duel::GetLP(call.tp)](Card c) {
    return c.IsFaceup() && c.GetAttack() < life && !c.HasFlagEffect(id);
  });
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
}

static void activate(const Call& call) {
  // A related target pays and doubles in any position.
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::SetLP(call.tp, Duel::GetLP(call.tp) - tc.GetAttack());
  statistic_changes::Change(call, tc, EFFECT_SET_ATTACK_FINAL, tc.GetAttack() * 2);
  step::ForbidDirectAttack(call.Handler(), tc);
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_ATTACK_ANNOUNCE).SetOperation(note_direct_attack).RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26773909
