// Activate only while you control a face-up Ghostrick Link monster or Ghostrick Field Spell.
// Target 1 face-up monster your opponent controls; your opponent can pay 2000 Life Points to have
// this card Set again instead. Otherwise, negate that monster's effects until the end of this turn;
// it cannot attack this turn, and it is changed to face-down Defense Position during the End Phase.
// You can activate only 1 card of this name per turn.
#include "families/ghostrick.h"

namespace c27170599 {

constexpr Passcode id = 27170599;
constexpr int kPrice = 2000;

static bool link_or_field(Card c) {
  return c.IsFaceup() && ghostrick::Is(c) && (c.IsLinkMonster() || c.IsFieldSpell());
}

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(link_or_field));
}

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void set_again(const Call& call) {
  Card c = call.Handler();
  Duel::PayLPCost(call.Opponent(), kPrice);
  c.CancelToGrave();
  Duel::ChangePosition(c, POS_FACEDOWN);
  Duel::RaiseEvent({.code = EVENT_SSET,
                    .eg = c,
                    .ep = call.tp,
                    .re = call.e,
                    .r = REASON_EFFECT,
                    .rp = call.tp});
}

// Acts in the End Phase while the monster still bears the flag of this card, and is gone once the
// flag is.
static bool still_marked(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  if (monster.GetFlagEffectLabel(id) != call.e.GetLabel()) {
    call.e.Reset();
    return false;
  }
  return true;
}

static void hide(const Call& call) {
  Duel::ChangePosition(call.e.GetLabelObject<Card>(), POS_FACEDOWN_DEFENSE);
}

static void negate(const Call& call, Card tc) {
  Card c = call.Handler();
  step::NegateWithLinks(c, tc, RESETS_STANDARD_PHASE_END);
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
  if (tc.IsImmuneToEffect(call.e)) return;
  int fid = c.GetFieldID();
  tc.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = fid});
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(fid)
      .SetLabelObject(tc)
      .SetCondition(still_marked)
      .SetOperation(hide)
      .RegisterFor(call.tp);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  if (Duel::CheckLPCost(call.Opponent(), kPrice) && c.IsSSetable(/*ignore_zone=*/true) &&
      call.e.IsHasType(EFFECT_TYPE_ACTIVATE) &&
      Duel::SelectYesNo(call.Opponent(), aux::Stringid(id, 1))) {
    set_again(call);
  } else {
    negate(call, tc);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GHOSTRICK}};
}

}  // namespace c27170599
