// During the turn this card is Normal Summoned, you can Normal Summon 1 Nordic monster in addition
// to your Normal Summon (you can gain only one such summon a turn). If this face-up card on the
// field is sent to the Graveyard: target 1 Nordic Relic card in your Graveyard; add it to your
// hand.
#include "families/nordic.h"

namespace c13455953 {

constexpr Passcode id = 13455953;

static void sumop(const Call& call) {
  if (Duel::HasFlagEffect(call.tp, id)) return;
  FieldEffect(call.Handler(), EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 1))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(nordic::Is))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEUP);
}

static bool thtg(const Call& call) {
  Query relics = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_NORDIC_RELIC) && c.IsAbleToHand();
  });
  return step::TargetIfAny(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, relics);
}

static void thop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::AddToHand(call.tp, tc);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS).SetOperation(sumop).Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_NORDIC_RELIC, SET_NORDIC}};
}

}  // namespace c13455953
