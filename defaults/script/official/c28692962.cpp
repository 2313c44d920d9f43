// You can Special Summon this card from your hand to a column that has 2 or more cards in it. You
// can only Special Summon this card's name this way once per turn. During either player's turn: you
// can target 1 face-up Mekk-Knight card you control; banish it until your next Standby Phase, and
// if you do, add 1 Mekk-Knight monster from your Deck to your hand, except this card's name. You
// can use this effect of this card's name only once per turn.
#include "families/mekk_knight.h"

namespace c28692962 {

constexpr Passcode id = 28692962;

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_MEKK_KNIGHT) && c.IsAbleToRemove();
  });
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) {
    return (call.chkc || Duel::IsExistingMatchingCard(mekk_knight::Searchable(call.tp, id))) &&
           step::CanTarget(call, banished(call));
  }
  Group target = step::Target(call.tp, HINTMSG_REMOVE, banished(call));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static bool retcon(const Call& call) {
  if (Duel::IsTurnPlayer(call.Opponent()) || Duel::GetTurnCount() == call.e.GetLabel()) {
    return false;
  }
  Card banished = call.e.GetLabelObject<Card>();
  return banished && banished.IsRelateToEffect(call.e);
}

static void retop(const Call& call) { Duel::ReturnToField(call.e.GetLabelObject<Card>()); }

static void rmop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY) == 0 ||
      !tc.IsLocation(LOCATION_REMOVED)) {
    return;
  }
  bool early = Duel::IsTurnPlayer(call.tp) && Duel::GetCurrentPhase() <= PHASE_STANDBY;
  Effect back = DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_STANDBY)
                    .SetDescription(aux::Stringid(id, 1))
                    .SetCountLimit(1)
                    .SetLabelObject(tc)
                    .SetLabel(early ? Duel::GetTurnCount() : Duel::GetTurnCount() - 1)
                    .SetReset(RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN, early ? 2 : 1)
                    .SetCondition(retcon)
                    .SetOperation(retop)
                    .RegisterFor(call.tp);
  tc.CreateEffectRelation(back);
  step::AddToHand(call.tp, mekk_knight::Searchable(call.tp, id));
}

static void initial_effect(Card c) {
  mekk_knight::AddColumnProcedure(c, id);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, {id, 1})
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MEKK_KNIGHT}};
}

}  // namespace c28692962
