// What the Resonator cards share: the family test, and the test of a use as Synchro Material.
#pragma once

#include "card_script.h"

namespace resonator {

inline bool Is(Card c) { return c.IsSetCard(SET_RESONATOR); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

// Used as Synchro Material, and as nothing else at the same time.
inline bool UsedForSynchro(const Call& call) { return call.r == REASON_SYNCHRO; }

}  // namespace resonator
