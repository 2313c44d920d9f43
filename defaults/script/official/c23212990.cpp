// Remove 1 Bushido Counter from your side of the field, then activate 1 of these effects: target 1
// monster your opponent controls; destroy it. Or target 1 card your opponent controls; return it to
// the hand.
#include "families/six_samurai.h"

namespace c23212990 {

// The choice made at activation steers the card: target stores it in the effect's label, and
// activate reads that label to pick destruction or return. The two queries decide both which
// choices are offered and which cards can then be targeted.
constexpr Passcode id = 23212990;
constexpr int kDestroy = 1, kReturn = 2;

static Query destroyed(const Call& call) { return Opposing(call.tp, LOCATION_MZONE); }

static Query returned(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToHand);
}

static bool target(const Call& call) {
  // A single candidate is tested against the option already stored in the label, so a Spell does
  // not match once destruction was chosen.
  if (call.chkc) {
    return call.e.GetLabel() == kDestroy ? destroyed(call).Matches(call.chkc)
                                         : returned(call).Matches(call.chkc);
  }
  bool can_destroy = Duel::IsExistingTarget(destroyed(call));
  bool can_return = Duel::IsExistingTarget(returned(call));
  if (call.IsProbe()) return can_destroy || can_return;
  // The results are compared with kDestroy, so the destroy entry must stay first. If the opponent
  // controls only a Spell, can_destroy is false and just the second entry is available.
  int choice = Duel::SelectEffect(
      call.tp, {{can_destroy, aux::Stringid(id, 1)}, {can_return, aux::Stringid(id, 2)}});
  call.e.SetLabel(choice);
  if (choice == kDestroy) {
    call.e.SetCategory(CATEGORY_DESTROY);
    Group target = step::Target(call.tp, HINTMSG_DESTROY, destroyed(call));
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  } else {
    call.e.SetCategory(CATEGORY_TOHAND);
    Group target = step::Target(call.tp, HINTMSG_RTOHAND, returned(call));
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  }
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // A target that has left the opponent's control by resolution is left alone.
  if (!tc || !tc.IsControler(call.Opponent())) return;
  if (call.e.GetLabel() == kDestroy) {
    Duel::Destroy(tc, REASON_EFFECT);
  } else {
    Duel::SendtoHand(tc, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCost(six_samurai::BushidoCost(1, false))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_BUSHIDO}};
}

}  // namespace c23212990
