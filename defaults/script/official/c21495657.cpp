// Pendulum Scale: you cannot Pendulum Summon monsters, except Yang Zing and Zefra monsters. This
// effect cannot be negated. Monster effect: if this card is Pendulum Summoned, or Special Summoned
// from the Deck: you can target 1 Yang Zing or Zefra monster you control, except a Tuner or a card
// of this name; it becomes a Tuner until the end of this turn, also, if this card leaves the field,
// place it on the bottom of the Deck instead. You can use this effect of this card's name only once
// per turn.
#include "families/zefra.h"

namespace c21495657 {

constexpr Passcode id = 21495657;

static bool tuncon(const Call& call) {
  Card c = call.Handler();
  return c.IsPendulumSummoned() || c.IsSummonLocation(LOCATION_DECK);
}

static bool tuntg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where([](Card c) {
                                  return c.IsFaceup() && c.IsSetCard({SET_YANG_ZING, SET_ZEFRA}) &&
                                         !c.IsType(TYPE_TUNER) && !c.IsCode(id);
                                }));
}

static void tunop(const Call& call) {
  Card c = call.Handler();
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(c, tc, EFFECT_ADD_TYPE, TYPE_TUNER, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
  // The redirect is the price of the Tuner: it comes with it, face-up or not, and stays until the
  // card has left the field, which a turn face-down does not end.
  if (!c.IsRelateToEffect(call.e)) return;
  SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
      .SetDescription(aux::SystemString(3301))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(LOCATION_DECKBOT)
      .SetReset(RESET_EVENT | (RESETS_REDIRECT & ~RESET_TURN_SET))
      .Register();
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  zefra::AddPendulumLock(c, SET_YANG_ZING);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(tuncon)
      .SetTarget(tuntg)
      .SetOperation(tunop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_YANG_ZING, SET_ZEFRA}};
}

}  // namespace c21495657
