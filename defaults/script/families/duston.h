// Shared by the Duston cards.
#pragma once

#include "card_script.h"

namespace duston {

inline bool IsDustonMonster(Card c) { return c.IsSetCard(SET_DUSTON) && c.IsMonster(); }

// The search of a Duston card that the opponent's effect destroyed: 1 Duston monster from the
// Deck to the hand, shown.
inline Action Search() { return action::Search(Yours(LOCATION_DECK, IsDustonMonster)); }

// It left your field, destroyed by an effect.
inline bool WasDestroyedFromYourField(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsReason(REASON_EFFECT) &&
         c.GetPreviousControler() == call.tp && c.IsPreviousLocation(LOCATION_ONFIELD);
}

}  // namespace duston
