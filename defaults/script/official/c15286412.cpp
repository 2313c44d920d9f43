// Banish 1 face-up Nordic or Aesir monster you control, then target 1 other card on the field;
// destroy it. During the End Phase of your second turn after this card's activation, return the
// monster banished to activate this card to the field in face-up Attack Position.
#include "families/nordic.h"

namespace c15286412 {

constexpr Passcode id = 15286412;

// Whether this activation's cost was paid, and the monster that it banished, as it lay then.
struct Banished {
  bool paid = false;
  Card monster;
  int field_id = 0;
};

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard({SET_NORDIC, SET_AESIR}) && c.IsAbleToRemoveAsCost();
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished(call));
  Banished& paid = call.e.GetChainData<Banished>();
  paid.paid = true;
  Card monster = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call));
  if (Duel::Remove(monster, POS_FACEUP, REASON_COST | REASON_TEMPORARY) == 0) return true;
  paid.monster = monster;
  paid.field_id = monster.GetFieldID();
  return true;
}

static bool target(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, cards);
}

// Labels: the End Phases left, the field id of the banished monster, and the turn whose End Phase
// saw the activation (0 when none did), which is not one of them.
static bool in_your_turn(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && Duel::GetTurnCount() != call.e.GetLabel(2);
}

static void count_end_phase(const Call& call) {
  int left = call.e.GetLabel() - 1;
  call.e.SetLabels({left, call.e.GetLabel(1), call.e.GetLabel(2)});
  if (left > 0) return;
  Card monster = call.e.GetLabelObject<Card>();
  if (monster.GetFieldID() == call.e.GetLabel(1) && monster.IsLocation(LOCATION_REMOVED)) {
    Duel::ReturnToField(monster, POS_FACEUP_ATTACK);
  }
}

static void activate(const Call& call) {
  const Banished& paid = call.e.GetChainData<Banished>();
  Card tc = Duel::GetFirstTarget();
  if (paid.paid && tc && tc.IsRelateToEffect(call.e)) Duel::Destroy(tc, REASON_EFFECT);
  // Only the monster that this activation's own cost banished comes back, and only while it stays
  // where the cost put it.
  if (!paid.monster) return;
  // Activated in an End Phase of yours, the count and its reset wait for the next one.
  bool in_your_end_phase = Duel::IsTurnPlayer(call.tp) && Duel::IsPhase(PHASE_END);
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(in_your_turn)
      .SetOperation(count_end_phase)
      .SetLabel({2, paid.field_id, in_your_end_phase ? Duel::GetTurnCount() : 0})
      .SetLabelObject(paid.monster)
      .SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN, in_your_end_phase ? 3 : 2)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NORDIC, SET_AESIR}};
}

}  // namespace c15286412
