// Send 1 Therion card from your Deck to the Graveyard. You can target 1 Therion card in your
// Graveyard; add it or this card to your hand, and place the other on the bottom of the Deck. You
// can only use 1 effect of this card's name per turn, and only once that turn.
#include "families/therion.h"

namespace c21887075 {

constexpr Passcode id = 21887075;

static Query sent(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return therion::Is(c) && c.IsAbleToGrave();
  });
}

// The two of the pair can go one to the hand and the other to the Deck, in either order.
static Query partners(const Call& call) {
  Card c = call.Handler();
  return Own(call.tp, LOCATION_GRAVE).Where([c](Card tc) {
    return therion::Is(tc) &&
           ((tc.IsAbleToHand() && c.IsAbleToDeck()) || (c.IsAbleToHand() && tc.IsAbleToDeck()));
  });
}

static bool thtg(const Call& call) {
  if (call.chkc) return partners(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(partners(call));
  step::Target(call.tp, HINTMSG_TARGET, partners(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc) return;
  Group pair = Group(c).AddCard(tc);
  Card chosen = step::SelectOne(call.tp, HINTMSG_ATOHAND, pair.Filter(&Card::IsAbleToHand));
  if (!chosen || Duel::SendtoHand(chosen, REASON_EFFECT) == 0 ||
      !chosen.IsLocation(LOCATION_HAND)) {
    return;
  }
  Duel::ConfirmCards(call.Opponent(), chosen);
  Group other = pair.Filter([chosen](Card card) { return card != chosen; });
  if (!other.empty()) Duel::SendtoDeck(other, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id)
      .Does(action::SendToGrave(sent, action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THERION}};
}

}  // namespace c21887075
