// Banish Marincess Link monsters you control until your next Standby Phase, then target 1 face-up
// monster on the field; it gains 300 ATK for each Link Rating of the banished monsters until the
// end of this turn. You can activate this card from your hand while you control a Marincess Link
// monster with a Link Rating of 3 or more.
#include "families/marincess.h"

namespace c27012990 {

constexpr Passcode id = 27012990;

static Query raised(const Call& call) {
  Effect e = call.e;
  return Places(call.tp, LOCATION_MZONE, LOCATION_MZONE).Where([e](Card c) {
    return c.IsFaceup() && c.IsCanBeEffectTarget(e);
  });
}

static Group candidates(const Call& call) {
  Query others = raised(call);
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where([others](Card c) {
    return c.IsFaceup() && marincess::IsLink(c) && c.IsAbleToRemoveAsCost() &&
           Duel::IsExistingMatchingCard(others.Except(c));
  }));
}

static bool returncon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetTurnCount() != call.e.GetLabel();
}

// Label 0 is the turn; the others are the field ids that the monsters had once banished. One that
// has left the banishment since is another card, even when it is banished again, and stays.
static void returnop(const Call& call) {
  Group banished = call.e.GetLabelObject<Group>();
  std::vector<int> ids = call.e.GetLabels();
  for (Card c : banished) {
    if (std::find(ids.begin() + 1, ids.end(), c.GetRealFieldID()) != ids.end()) {
      Duel::ReturnToField(c);
    }
  }
  call.e.ClearLabelObject();
}

static bool atkcost(const Call& call) {
  Group pool = candidates(call);
  if (call.IsProbe()) return !pool.empty();
  call.e.ClearLabelObject();
  int most = 99;
  if (Duel::GetTargetCount(raised(call)) == pool.size()) most = std::max(pool.size() - 1, 1);
  Query others = raised(call);
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool,
      {.min = 1,
       .max = most,
       .check = [others](const Group& g) { return Duel::IsExistingMatchingCard(others.Except(g)); },
       .hint = HINTMSG_REMOVE});
  if (Duel::Remove(picked, POS_FACEUP, REASON_COST | REASON_TEMPORARY) != picked.size())
    return true;
  call.e.SetLabelObject(picked);
  bool in_standby = Duel::GetCurrentPhase() == PHASE_STANDBY;
  bool own_standby = in_standby && Duel::IsTurnPlayer(call.tp);
  std::vector<int> labels = {in_standby ? Duel::GetTurnCount() : 0};
  for (Card c : picked) labels.push_back(c.GetRealFieldID());
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetLabels(labels)
      .SetLabelObject(picked)
      .SetCondition(returncon)
      .SetOperation(returnop)
      .SetReset(RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN, own_standby ? 2 : 1)
      .RegisterFor(call.tp);
  return true;
}

static int gain(Effect e) {
  if (!e.HasLabelObject()) return 0;
  return 300 * e.GetLabelObject<Group>().GetSum(&Card::GetLink);
}

static bool atktg(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, raised(call));
  Group target = step::Target(call.tp, HINTMSG_ATTACK, raised(call));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, {.cards = target, .count = 1, .param = gain(call.e)});
  return true;
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  tc.UpdateAttack(gain(call.e), RESETS_STANDARD_PHASE_END, call.Handler());
}

static bool in_hand(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && marincess::IsLink(c) && c.IsLinkAbove(3);
  }));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  SingleEffect(c, EFFECT_TRAP_ACT_IN_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(in_hand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MARINCESS}};
}

}  // namespace c27012990
