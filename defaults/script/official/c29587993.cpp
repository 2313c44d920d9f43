// Once per chain, when a card or effect is activated: you can target 1 face-up Mist Valley card you
// control; return it to the hand, and if you do, negate the activation, and if you do that, destroy
// that card.
#include "families/mist_valley.h"

namespace c29587993 {

constexpr Passcode id = 29587993;

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && Duel::IsChainNegatable(call.ev);
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && mist_valley::Is(c) && c.IsAbleToHand();
  });
}

static bool negtg(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, returned(call));
  step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, returned(call));
  return step::DeclareNegateAndDestroy(call);
}

static void negop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.IsControler(call.tp) || !mist_valley::Is(tc)) return;
  if (Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND)) return;
  step::NegateAndDestroy(call);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MIST_VALLEY}};
}

}  // namespace c29587993
