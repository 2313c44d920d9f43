// Activate only during damage calculation, when a face-up Fiend you control battles a face-up
// monster of your opponent's: pay Life Points in multiples of 100, up to 5000 and up to that
// monster's higher of ATK and DEF, and target it; it loses that much ATK and DEF until the end of
// the turn.
#include "families/goat.h"

namespace c504700070 {

constexpr Passcode id = 504700070;

static bool in_battle(Card c) { return c.IsFaceup() && c.IsRelateToBattle(); }
static bool fiend_in_battle(Card c) { return in_battle(c) && c.IsRace(RACE_FIEND); }

static bool condition(const Call& call) {
  if (!Duel::IsPhase(PHASE_DAMAGE_CAL) || Duel::IsDamageCalculated()) return false;
  Card attacker = Duel::GetAttacker();
  Card attacked = Duel::GetAttackTarget();
  if (attacker.IsControler(call.tp)) {
    if (attacked) call.e.SetLabelObject(attacked);
    return fiend_in_battle(attacker) && attacked && in_battle(attacked);
  }
  if (attacked && attacked.IsControler(call.tp)) {
    call.e.SetLabelObject(attacker);
    return fiend_in_battle(attacked) && in_battle(attacker);
  }
  return false;
}

// It pays nothing, but tells the target that the cost was asked first.
static bool cost(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static bool target(const Call& call) {
  Card theirs = call.e.GetLabelObject<Card>();
  if (call.chkc) return call.chkc == theirs;
  if (call.IsProbe()) {
    if (call.e.GetLabel() != 1) return false;
    call.e.SetLabel(0);
    return Duel::CheckLPCost(call.tp, 100) && theirs &&
           (theirs.IsAttackAbove(100) || theirs.IsDefenseAbove(100)) &&
           theirs.IsCanBeEffectTarget(call.e);
  }
  step::Found(theirs);
  int most =
      std::min({Duel::GetLP(call.tp), std::max(theirs.GetAttack(), theirs.GetDefense()), 5000});
  std::vector<int> amounts;
  for (int amount = 100; amount <= most; amount += 100) amounts.push_back(amount);
  int paid = Duel::AnnounceNumber(call.tp, amounts);
  Duel::PayLPCost(call.tp, paid);
  Duel::SetTargetCard(theirs);
  Duel::SetTargetParam(paid);
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(theirs));
  return true;
}

// The Life Points stay paid when the monster has left the battle or changed hands.
static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.IsControler(call.Opponent())) return;
  int amount = Duel::GetChainInfo(0).target_param;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, -amount, RESETS_STANDARD_PHASE_END);
  step::Give(call.Handler(), tc, EFFECT_UPDATE_DEFENSE, -amount, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_CAL)
      .SetHintTiming(TIMING_DAMAGE_CAL)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700070
