// Discard 1 or 2 cards, then send as many Infernity cards from your Deck to the Graveyard.
#include "families/infernity.h"

namespace c14550855 {

// Trades cards in hand for cards from the Deck at one for one, with the final number settled only
// on resolution. The same Deck query serves the activation check, the discard cap and the
// selection, so all three agree on which cards count.
static Query milled(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) { return infernity::Is(c) && c.IsAbleToGrave(); });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return !infernity::HandIsEmpty(call.tp) && Duel::IsExistingMatchingCard(milled(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  if (infernity::HandIsEmpty(call.tp)) return;
  // The cap keeps every discard matched by a card to send: 5 eligible cards give 2, 1 gives 1, and
  // 0 stops before anything is discarded.
  int most = std::min(Duel::GetMatchingGroupCount(milled(call.tp)), 2);
  if (most == 0) return;
  int discarded = Duel::DiscardHand(call.tp, {}, 1, most, REASON_DISCARD | REASON_EFFECT);
  if (discarded == 0) return;
  Duel::BreakEffect();
  Group sent = step::Select(call.tp, HINTMSG_TOGRAVE, milled(call.tp), discarded);
  Duel::SendtoGrave(sent, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_HANDES | CATEGORY_TOGRAVE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = 14550855, .initial_effect = initial_effect, .listed_series = {SET_INFERNITY}};
}

}  // namespace c14550855
