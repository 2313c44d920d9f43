// What the Worm cards share: the test of a Worm Reptile, which asks neither face nor place.
#pragma once

#include "card_script.h"

namespace worm {

inline bool IsReptile(Card c) { return c.IsSetCard(SET_WORM) && c.IsRace(RACE_REPTILE); }
inline bool IsFaceupReptile(Card c) { return c.IsFaceup() && IsReptile(c); }

// Every face-up monster on the field that is not a Worm Reptile: what their Flip effects strike.
inline Query Outsiders() {
  return Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && !IsReptile(c); });
}

}  // namespace worm
