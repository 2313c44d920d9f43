// What the Dark World cards share: they answer being discarded from the hand.
#pragma once

#include "card_script.h"

namespace dark_world {

// This card went from the hand to the Graveyard as a discard by a card effect (not as a cost).
inline bool DiscardedByEffect(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND) && (call.r & REASON_DISCARD) &&
         (call.r & REASON_EFFECT);
}

}  // namespace dark_world
