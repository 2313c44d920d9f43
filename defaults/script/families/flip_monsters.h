// Shared by the monsters whose only effect is a flip effect.
#pragma once

#include "card_script.h"

namespace flip_monsters {

// A flip effect that its player may decline.
inline Effect OptionalFlip(Card c) { return OptionalFlipEffect(c).SetProperty(EFFECT_FLAG_DELAY); }

// FLIP: put 1 such card of your Deck on top of it. Under CARD_NECROVALLEY you may add it to your
// hand instead.
inline void AddDeckTopSearch(Card c, Passcode id, Filter wanted) {
  auto operation = [id, wanted](const Call& call) {
    Query cards = Own(call.tp, LOCATION_DECK).Where(wanted);
    Card card = step::SelectOne(call.tp, aux::Stringid(id, 1), cards);
    if (!card) return;
    if (Duel::IsEnvironment(CARD_NECROVALLEY) && card.IsAbleToHand() &&
        Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
      step::AddToHand(call.tp, card);
      return;
    }
    Duel::ShuffleDeck(call.tp);
    Duel::MoveSequence(card, SEQ_DECKTOP);
    Duel::ConfirmDecktop(call.tp, 1);
  };
  FlipEffect(c).SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH).SetOperation(operation).Register();
}

}  // namespace flip_monsters
