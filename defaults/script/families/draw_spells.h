// Spells and Traps that draw, and move cards to the Deck around the draw.
#pragma once

#include "card_script.h"

namespace draw_spells {

// Places the cards at the bottom of their owners' Decks; gives how many are now in a Deck.
inline int ToBottom(const Group& cards) {
  Duel::SendtoDeck(cards, SEQ_DECKBOTTOM, REASON_EFFECT);
  return Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); });
}

// Shuffles the cards into their owners' Decks, then the player's Deck.
inline void ShuffleIn(Player player, const Group& cards) {
  Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_EFFECT);
  Duel::ShuffleDeck(player);
}

// The target step of a return from the hand and a draw: the player alone is the link's target.
inline bool AimReturnAndDraw(const Call& call, int returned, int drawn) {
  Duel::SetTargetPlayer(call.tp);
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(returned, call.tp, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, drawn));
  return true;
}

// The player draws `count` once the effect breaks.
inline int DrawAfterwards(Player player, int count) {
  Duel::BreakEffect();
  return Duel::Draw(player, count, REASON_EFFECT);
}

}  // namespace draw_spells
