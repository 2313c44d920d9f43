// Target 1 "Danger!" monster you control and 1 other monster on the field; return them to the
// hand. Once per turn by name. From your Graveyard, once per turn by name: you can discard 1
// "Danger!" monster; place this card at the bottom of your Deck, then draw 1 card.
#include "families/danger.h"

namespace c25140659 {

constexpr Passcode id = 25140659;

static Query others(Card first) {
  return Both(LOCATION_MZONE).Except(first).Where(&Card::IsAbleToHand);
}

static Query own_dangers(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_DANGER) && c.IsAbleToHand() &&
           Duel::IsExistingTarget(others(c));
  });
}

static bool thtg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(own_dangers(call.tp));
  Group targets = step::Target(call.tp, HINTMSG_RTOHAND, own_dangers(call.tp));
  targets = targets + step::Target(call.tp, HINTMSG_RTOHAND, others(targets.GetFirst()));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(targets));
  return true;
}

static bool danger_monster(Card c) { return c.IsSetCard(SET_DANGER) && c.IsMonster(); }

static bool tdcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where([](Card c) {
      return danger_monster(c) && c.IsDiscardable();
    }));
  }
  Duel::DiscardHand(call.tp, danger_monster, 1, 1, REASON_COST | REASON_DISCARD);
  return true;
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToDeck() && Duel::IsPlayerCanDraw(call.tp, 1);
  step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void tdop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoDeck(c, SEQ_DECKBOTTOM, REASON_EFFECT) == 0 ||
      !c.IsLocation(LOCATION_DECK)) {
    return;
  }
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetCountLimit(1, {id, 1})
      .SetCost(tdcost)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DANGER}};
}

}  // namespace c25140659
