// If a face-up monster whose original ATK or DEF is 2500 is on the field, you can Special Summon
// this card from your hand (once per turn). When your opponent activates a card or effect: you can
// send 1 other Regenesis card from your hand or face-up field to the Graveyard; negate the
// activation, and if you do, destroy that card. If this card is sent to the Graveyard during your
// opponent's turn: you can add it to your hand during the End Phase. You can use each of the
// preceding effects of this card's name only once per turn.
#include "families/regenesis.h"

namespace c22938501 {

constexpr Passcode id = 22938501;

static bool proccon(Effect, Card c) {
  if (!c) return true;
  return step::HasRoom(c.GetControler()) &&
         Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(regenesis::IsFaceup2500Either));
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.ep == call.Opponent() &&
         Duel::IsChainNegatable(call.ev);
}

static Query spent(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_ONFIELD).Except(call.Handler()).Where([](Card c) {
    return regenesis::Is(c) && (c.IsLocation(LOCATION_HAND) || c.IsFaceup());
  });
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.GetTurnID() == Duel::GetTurnCount() && !c.IsReason(REASON_RETURN) &&
         Duel::IsTurnPlayer(call.Opponent());
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  return step::DeclareSelf(call, CATEGORY_TOHAND, call.tp);
}

static void thop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(proccon)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::ToGrave(spent))
      .Does(action::NegateAndDestroy())
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 2})
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_REGENESIS}};
}

}  // namespace c22938501
