// Once per turn, when you gain Life Points: target 1 face-up monster your opponent controls;
// destroy it. While you control an Aroma monster and have at least 3000 more Life Points than your
// opponent, once per turn: pay the difference; destroy any number of face-up monsters your
// opponent controls whose combined ATK is no more than the amount paid.
#include "card_script.h"
#include "families/aroma.h"

namespace c28265983 {

constexpr Passcode id = 28265983;
constexpr Passcode kWaivesChangedCosts = 74936480;
constexpr int kLeast = 3000;

static bool gained(const Call& call) { return call.ep == call.Handler().GetControler(); }

static bool destg(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                           Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::Destroy(tc, REASON_EFFECT);
}

static int lead(Player tp) { return Duel::GetLP(tp) - Duel::GetLP(tp.Opponent()); }

static bool paycon(const Call& call) {
  return aroma::ControlsMember(call.tp) && lead(call.tp) >= kLeast;
}

// Whether the whole lead can be paid, with no effect changing what this card pays.
static bool can_pay(const Call& call, int amount) {
  for (Effect change : Duel::GetPlayerEffect(call.tp, EFFECT_LPCOST_CHANGE)) {
    Callback value = change.GetValue();
    if (!value.IsFunction()) {
      if (value(change).Int() == 0) return false;
    } else if (value(change, call.e, call.tp, amount).Int() != amount) {
      return false;
    }
    if (change.GetOwner().IsCode(kWaivesChangedCosts)) {
      return call.Handler().IsStatus(STATUS_EFFECT_ENABLED);
    }
  }
  return Duel::CheckLPCost(call.tp, amount);
}

static bool paycost(const Call& call) {
  int amount = lead(call.tp);
  if (call.IsProbe()) return can_pay(call, amount);
  Duel::PayLPCost(call.tp, amount);
  call.e.SetLabel(amount);
  return true;
}

static Query weaker(const Call& call, int attack) {
  return Opposing(call.tp, LOCATION_MZONE).Where([attack](Card c) {
    return c.IsFaceup() && c.IsAttackBelow(attack);
  });
}

static bool paytg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(weaker(call, lead(call.tp)));
  Group covered = Duel::GetMatchingGroup(weaker(call, call.e.GetLabel()));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = covered, .count = 1});
  return true;
}

static void payop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  int paid = call.e.GetLabel();
  Group covered = Duel::GetMatchingGroup(weaker(call, paid));
  if (covered.empty()) return;
  auto fits = [paid](const Group& picked) {
    return Verdict(picked.GetSum(&Card::GetAttack) <= paid);
  };
  Group picked = aux::SelectUnselectGroup(
      call.tp, covered,
      {.min = 1, .max = covered.size(), .check = fits, .viable = fits, .hint = HINTMSG_DESTROY});
  if (!picked.empty()) Duel::Destroy(picked, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetDescription(aux::Stringid(id, 0)).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_RECOVER)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(gained)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 4))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(paycon)
      .SetCost(paycost)
      .SetTarget(paytg)
      .SetOperation(payop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AROMA}}; }

}  // namespace c28265983
