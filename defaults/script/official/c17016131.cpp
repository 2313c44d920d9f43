// Once per turn, if a Plunder Patroll monster you control destroys an opponent's monster by battle:
// draw 1 card. While you control a face-up Plunder Patroll monster, you can send this face-up card
// to the Graveyard to activate 1 of these effects; your opponent draws 1 card, then you look at
// their hand and send 1 monster from it to the Graveyard; or look at your opponent's Extra Deck and
// send 1 monster from it to the Graveyard. You can only use 1 of these effects of this card's name
// per turn.
#include "families/plunder_patroll.h"

namespace c17016131 {

constexpr Passcode id = 17016131;

static bool drcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    if (!c.IsStatus(STATUS_OPPO_BATTLE)) return false;
    if (c.IsRelateToBattle()) return c.IsControler(tp) && plunder_patroll::Is(c);
    return c.IsPreviousControler(tp) && c.IsPreviousSetCard(SET_PLUNDER_PATROLL);
  });
}

static bool drtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call& call) {
  if (step::RelatedSelf(call)) step::DrawTargetPlayer();
}

static bool applying(Card c) { return c.IsStatus(STATUS_EFFECT_ENABLED); }

static bool quickcon(const Call& call) {
  return applying(call.Handler()) && plunder_patroll::ControlsFaceupMonster(call.tp);
}

static bool quickcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGraveAsCost() && applying(c);
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static bool handtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.Opponent(), 1);
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  step::AimAtPlayer(CATEGORY_DRAW, call.Opponent(), 1);
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  return true;
}

static void handop(const Call& call) {
  Player opponent = Duel::GetChainInfo(0).target_player;
  if (step::DrawTargetPlayer() == 0) return;
  Group hand = Duel::GetFieldGroup(opponent, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::BreakEffect();
  Duel::ConfirmCards(call.tp, hand);
  Group monsters = hand.Filter(&Card::IsMonster);
  if (Card card = step::SelectOne(call.tp, HINTMSG_DISCARD, monsters)) {
    Duel::SendtoGrave(card, REASON_EFFECT | REASON_DISCARD);
  }
  Duel::ShuffleHand(opponent);
}

static bool extratg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_EXTRA) > 0;
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(0, call.Opponent(), LOCATION_EXTRA));
  return true;
}

static void extraop(const Call& call) {
  Group extra = Duel::GetFieldGroup(call.Opponent(), LOCATION_EXTRA);
  if (extra.empty()) return;
  Duel::ConfirmCards(call.tp, extra);
  if (Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, extra.Filter(&Card::IsMonster))) {
    Duel::SendtoGrave(card, REASON_EFFECT);
  }
  Duel::ShuffleExtra(call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_END_PHASE).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  Effect hand = Quick(c, LOCATION_SZONE)
                    .SetDescription(aux::Stringid(id, 1))
                    .SetCategory(CATEGORY_HANDES | CATEGORY_DRAW)
                    .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                    .SetHintTiming(TIMING_STANDBY_PHASE | TIMING_END_PHASE)
                    .SetCountLimit(1, {id, 1})
                    .SetCondition(quickcon)
                    .SetCost(quickcost)
                    .SetTarget(handtg)
                    .SetOperation(handop)
                    .Register();
  hand.Clone()
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetTarget(extratg)
      .SetOperation(extraop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PLUNDER_PATROLL}};
}

}  // namespace c17016131
