// What the Ryu-Ge cards share: the cost that puts a face-up card of yours on the bottom of its
// owner's Deck.
#pragma once

#include "card_script.h"

namespace ryu_ge {

inline bool Is(Card c) { return c.IsSetCard(SET_RYU_GE); }

// The player picks 1 face-up card on their field that passes `fits` and puts it on the bottom of
// its owner's Deck.
inline Callback BottomOfDeckCost(std::function<bool(const Call&, Card)> fits) {
  return [fits](const Call& call) {
    Query cards = Own(call.tp, LOCATION_ONFIELD).Where([&call, fits](Card c) {
      return c.IsFaceup() && c.IsAbleToDeckAsCost() && fits(call, c);
    });
    if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
    Group chosen = step::Select(call.tp, HINTMSG_TODECK, cards);
    Duel::HintSelection(chosen);
    Duel::SendtoDeck(chosen, SEQ_DECKBOTTOM, REASON_COST);
    return true;
  };
}

}  // namespace ryu_ge
