// Once per Damage Step in which your Psychic monster battles a monster, before damage calculation:
// pay up to 500 Life Points in hundreds: the opposing monster loses that much ATK and DEF this
// turn.
#include "card_script.h"

namespace c21454943 {

// Trades Life Points for an equal loss of ATK and DEF on the monster battling the player's Psychic
// monster. The condition stores that monster in the effect's label object, which cost and target
// read back, so it has to run before them. The cost then leaves the payment, negated, in the label
// for the operation to apply.
constexpr Passcode id = 21454943;

static bool is_battling(Card c) { return c && c.IsFaceup() && c.IsRelateToBattle(); }

// Leaves the opposing monster in the label object.
static bool condition(const Call& call) {
  if (Duel::GetCurrentPhase() != PHASE_DAMAGE || Duel::IsDamageCalculated()) return false;
  Card own = Duel::GetAttacker();
  Card opposing = Duel::GetAttackTarget();
  // The player's monster may be attacking or attacked. In a direct attack one side is empty, which
  // is_battling rejects.
  if (!own.IsControler(call.tp)) std::swap(own, opposing);
  call.e.SetLabelObject(opposing);
  return is_battling(own) && own.IsRace(RACE_PSYCHIC) && is_battling(opposing);
}

static bool cost(const Call& call) {
  Card opposing = call.e.GetLabelObject<Card>();
  if (call.IsProbe()) {
    return Duel::CheckLPCost(call.tp, 100) && !call.Handler().HasFlagEffect(id) &&
           (opposing.IsAttackAbove(100) || opposing.IsDefenseAbove(100));
  }
  int highest_stat = std::max(opposing.GetAttack(), opposing.GetDefense());
  // Steps above 100 must leave at least 1 Life Point and not exceed the higher stat: with 450 Life
  // Points against 1200 ATK, the limit is 449 and the choices run from 100 to 400.
  int most = std::min({Duel::GetLP(call.tp) - 1, highest_stat, 500});
  std::vector<int> amounts = {100};
  for (int amount = 200; amount <= most; amount += 100) amounts.push_back(amount);
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 1));
  int paid = amounts.size() > 1 ? Duel::AnnounceNumber(call.tp, amounts) : amounts[0];
  Duel::PayLPCost(call.tp, paid);
  call.e.SetLabel(-paid);
  // The probe looks for this flag, so the effect cannot be used twice in one Damage Step.
  call.Handler().RegisterFlagEffect(id, RESET_PHASE | PHASE_DAMAGE);
  return true;
}

static bool target(const Call& call) {
  Card opposing = call.e.GetLabelObject<Card>();
  if (call.chkc) return call.chkc == opposing;
  if (call.IsProbe()) return opposing.IsCanBeEffectTarget(call.e);
  Duel::SetTargetCard(opposing);
  return true;
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  // A target that has changed sides before resolution is left alone.
  if (!tc || !tc.IsControler(call.Opponent())) return;
  for (EffectCode code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
    step::Give(call.Handler(), tc, code, call.e.GetLabel(), RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21454943
