// Cannot be Normal Summoned or Set. Must first be Special Summoned (from your hand) by banishing 1
// WIND monster from your Graveyard. Once per turn, during your opponent's End Phase: you can target
// 1 face-up monster your opponent controls; change its battle position.
#include "card_script.h"

namespace c12800777 {

constexpr Passcode id = 12800777;

static bool spfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_WIND) && aux::SpElimFilter(c, {.faceup = true});
}

static bool poscon(const Call& call) { return !Duel::IsTurnPlayer(call.tp); }

static bool postg(const Call& call) {
  if (call.chkc) {
    return call.chkc->IsLocation(LOCATION_MZONE) && call.chkc->IsControler(call.Opponent()) &&
           call.chkc->IsFaceup();
  }
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCanChangePosition();
  });
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE, monsters);
}

static void posop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    Duel::ChangePosition(tc, {.faceup_attack = POS_FACEUP_DEFENSE,
                              .facedown_attack = POS_FACEUP_ATTACK,
                              .faceup_defense = POS_FACEUP_ATTACK});
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(c, LOCATION_HAND, price::Banish(Yours(LOCATION_GRAVE, spfilter))).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12800777
