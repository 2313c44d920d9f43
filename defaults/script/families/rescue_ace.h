// What the Rescue-ACE cards share.
#pragma once

#include "card_script.h"

namespace rescue_ace {

inline bool Is(Card c) { return c.IsSetCard(SET_RESCUE_ACE); }

// Adds 1 card of the query to the hand and shows it; the Graveyard is searched under the guard.
inline void Search(const Call& call, const Query& query) {
  step::AddToHand(call.tp, step::GraveGuarded(call, query));
}

}  // namespace rescue_ace
