// Shuffle 1 Assault Mode card from your hand into the Deck, after showing it to your opponent;
// draw 2 cards.
#include "card_script.h"

namespace c29863101 {

constexpr Passcode id = 29863101;

static Query returnable(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsSetCard(SET_ASSAULT_MODE) && c.IsAbleToDeckAsCost();
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call.tp));
  Group card = step::Select(call.tp, HINTMSG_TODECK, returnable(call.tp));
  Duel::ConfirmCards(call.Opponent(), card);
  Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_COST);
  return true;
}

static void initial_effect(Card c) { Activation(c).SetCost(cost).Does(action::Draw(2)).Register(); }

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ASSAULT_MODE}};
}

}  // namespace c29863101
