// You can activate only 1 card of this name per turn. When this card is activated: place 1 counter
// on it for each card your opponent controls. You can target 1 face-up monster your opponent
// controls and remove counters from your side of the field: 1: it loses 500 ATK. 2: its ATK becomes
// 0. 3: its effects are negated. 4: destroy it.
#include "card_script.h"

namespace c28531163 {

constexpr Passcode id = 28531163;
constexpr CounterKind COUNTER_CARIES{0x215};

static int opposing_cards(Player tp) {
  return Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_ONFIELD);
}

static bool cttg(const Call& call) {
  int n = opposing_cards(call.tp);
  if (call.IsProbe()) {
    return n > 0 && Duel::IsCanAddCounter(call.tp, COUNTER_CARIES, n, call.Handler());
  }
  // The counter kind travels in the player slot of the declaration.
  Duel::SetOperationInfo(
      CATEGORY_COUNTER,
      {.cards = call.Handler(), .count = 1, .player = Player(COUNTER_CARIES), .param = n});
  return true;
}

static void ctop(const Call& call) {
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e)) c.AddCounter(COUNTER_CARIES, opposing_cards(call.tp));
}

static bool can_remove(Player tp, int count) {
  return Duel::IsCanRemoveCounter(tp, Side::You, COUNTER_CARIES, count, REASON_COST);
}

static Query faceup_theirs(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool target(const Call& call) {
  if (call.chkc) return step::CanTarget(call, faceup_theirs(call));
  if (call.IsProbe()) return can_remove(call.tp, 1) && step::CanTarget(call, faceup_theirs(call));
  Card tc = step::Target(call.tp, HINTMSG_APPLYTO, faceup_theirs(call)).GetFirst();
  int option = Duel::SelectEffect(
      call.tp, {{can_remove(call.tp, 1), aux::Stringid(id, 2)},
                {can_remove(call.tp, 2) && !tc.IsAttack(0), aux::Stringid(id, 3)},
                {can_remove(call.tp, 3) && tc.IsNegatableMonster(), aux::Stringid(id, 4)},
                {can_remove(call.tp, 4), aux::Stringid(id, 5)}});
  Duel::RemoveCounter(call.tp, Side::You, COUNTER_CARIES, option, REASON_COST);
  call.e.SetLabel(option);
  static constexpr Category kCategories[] = {CATEGORY_ATKCHANGE, CATEGORY_ATKCHANGE,
                                             CATEGORY_DISABLE, CATEGORY_DESTROY};
  Category category = kCategories[option - 1];
  call.e.SetCategory(category);
  OperationInfo info = TheCards(tc);
  if (option == 1) info.param = -500;
  if (option == 2) info.param = -tc.GetAttack();
  Duel::SetOperationInfo(category, info);
  return true;
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  switch (call.e.GetLabel()) {
    case 1:
      if (tc.IsFaceup()) tc.UpdateAttack(-500, RESET_NONE, c);
      break;
    case 2:
      if (tc.IsFaceup()) {
        step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, 0, RESET_EVENT | RESETS_STANDARD,
                   EFFECT_FLAG_CANNOT_DISABLE);
      }
      break;
    case 3:
      if (tc.IsFaceup()) tc.NegateEffects(c);
      break;
    case 4:
      if (tc.IsMonster()) Duel::Destroy(tc, REASON_EFFECT);
      break;
  }
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_CARIES);
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();
  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_CARIES}};
}

}  // namespace c28531163
