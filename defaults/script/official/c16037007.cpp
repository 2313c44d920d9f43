// 2 Level 7 monsters. When a card or effect that targets this card is activated (Quick Effect): you
// can detach 1 material from this card; negate the activation, and if you do, destroy that card,
// then you can destroy 1 card on the field.
#include "families/number.h"

namespace c16037007 {

constexpr Passcode id = 16037007;

static bool negcon(const Call& call) {
  Card c = call.Handler();
  if (c.IsStatus(STATUS_BATTLE_DESTROYED) || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) {
    return false;
  }
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return !targets.empty() && targets.IsContains(c) && Duel::IsChainNegatable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, {.cards = call.eg, .count = 1});
  Card rc = call.re.GetHandler();
  if (rc.IsDestructable() && rc.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = call.eg, .count = 1});
  }
  return true;
}

static void negop(const Call& call) {
  if (!Duel::NegateActivation(call.ev) || !call.re.GetHandler().IsRelateToEffect(call.re) ||
      Duel::Destroy(call.eg, REASON_EFFECT) == 0) {
    return;
  }
  Query field = Both(LOCATION_ONFIELD);
  if (!Duel::IsExistingMatchingCard(field) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Duel::BreakEffect();
  Card destroyed = step::SelectOne(call.tp, HINTMSG_DESTROY, field);
  Duel::HintSelection(destroyed);
  Duel::Destroy(destroyed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 7, .count = 2});

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 74}; }

}  // namespace c16037007
