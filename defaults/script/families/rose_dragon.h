// What the Rose Dragon cards share: the family test and the trigger's test of a use as Synchro
// Material.
#pragma once

#include "card_script.h"

namespace rose_dragon {

inline bool Is(Card c) { return c.IsSetCard(SET_ROSE_DRAGON); }

// Sent to the Graveyard as Synchro Material, and used as nothing else at the same time.
inline bool SentForSynchro(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && call.r == REASON_SYNCHRO;
}

}  // namespace rose_dragon
