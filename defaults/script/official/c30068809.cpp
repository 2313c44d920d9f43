// Add 1 Adamancipator monster from your Deck to your hand. From the Graveyard, put 1 card from
// your hand on top of your Deck: add this card to your hand. Each once per turn.
#include "families/adamancipator.h"

namespace c30068809 {

constexpr Passcode id = 30068809;

static bool thfilter(Card c) { return adamancipator::IsMember(c) && c.IsMonsterCard(); }

static bool thcost(const Call& call) {
  Query cards = Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToDeckAsCost);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, cards);
  Duel::SendtoDeck(card, SEQ_DECKTOP, REASON_COST);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  return step::DeclareSelf(call, CATEGORY_TOHAND, call.tp);
}

static void thop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ADAMANCIPATOR}};
}

}  // namespace c30068809
