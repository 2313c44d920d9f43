// What the Kaiju cards share: their archetype test and the cost of 2 Kaiju Counters taken from any
// cards on the field.
#pragma once

#include "card_script.h"

namespace kaiju {

inline bool Is(Card c) { return c.IsSetCard(SET_KAIJU); }

// Removes 2 Kaiju Counters from cards on either side of the field, the paying player choosing.
inline bool RemoveTwoCounters(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsCanRemoveCounter(call.tp, Side::Both, COUNTER_KAIJU, 2, REASON_COST);
  }
  Duel::RemoveCounter(call.tp, Side::Both, COUNTER_KAIJU, 2, REASON_COST);
  return true;
}

}  // namespace kaiju
