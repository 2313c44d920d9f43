// What the Fabled cards share: they discard one another, and two of them answer being discarded.
#pragma once

#include "card_script.h"

namespace fabled {

inline bool IsMember(Card c) { return c.IsSetCard(SET_FABLED); }
inline bool IsMonster(Card c) { return IsMember(c) && c.IsMonster(); }
inline bool IsDiscardableMonster(Card c) { return IsMonster(c) && c.IsDiscardable(); }

// This card went from the hand to the Graveyard by being discarded.
inline bool WasDiscarded(const Call& call) {
  return call.Handler().GetPreviousLocation() == LOCATION_HAND && (call.r & REASON_DISCARD);
}

}  // namespace fabled
