// If this card is Normal or Special Summoned: you can send 1 Chronomaly card from your Deck or
// Extra Deck to the Graveyard, then target 1 face-up monster on the field; it loses 200 ATK for
// each of the sent card's Levels or Ranks until the end of this turn. You can use this effect of
// this card's name only once per turn. A Number Xyz Monster Xyz Summoned using this card on the
// field as material can make a second attack on monsters during each Battle Phase, and becomes an
// Effect Monster if it was not one.
#include "families/chronomaly.h"

namespace c2089016 {

constexpr Passcode id = 2089016;

static Query sendable(Player tp) {
  return Own(tp, LOCATION_DECK | LOCATION_EXTRA).Where([](Card c) {
    return chronomaly::Is(c) && (c.IsLevelAbove(1) || c.IsRankAbove(1)) && c.IsAbleToGraveAsCost();
  });
}

static bool atkcost(const Call& call) {
  Query cards = sendable(call.tp);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, cards);
  if (!sent) return false;
  Duel::SendtoGrave(sent, REASON_COST);
  call.e.SetLabel(sent.HasLevel() ? sent.GetLevel() : sent.GetRank());
  return true;
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, call.e.GetLabel() * -200,
             RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

static bool matcon(const Call& call) {
  Card c = call.Handler();
  return call.r == REASON_XYZ && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.GetReasonCard().IsSetCard(SET_NUMBER);
}

static void matop(const Call& call) {
  Card c = call.Handler();
  Card rc = c.GetReasonCard();
  rc.RegisterEffect(SingleEffect(rc, EFFECT_EXTRA_ATTACK_MONSTER)
                        .SetDescription(aux::SystemString(3202))
                        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                        .SetValue(1)
                        .SetReset(RESET_EVENT | RESETS_STANDARD),
                    true);
  if (rc.IsType(TYPE_EFFECT)) return;
  rc.RegisterEffect(SingleEffect(c, EFFECT_ADD_TYPE)
                        .SetValue(TYPE_EFFECT)
                        .SetReset(RESET_EVENT | RESETS_STANDARD),
                    true);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Watcher(c, EVENT_BE_MATERIAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(matcon)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_CHRONOMALY, SET_NUMBER}};
}

}  // namespace c2089016
