// What the Morganite cards share: their archetype, and the Spells of it that the monster searches,
// spends and counts.
#pragma once

#include "card_script.h"

namespace morganite {

inline bool Is(Card c) { return c.IsSetCard(SET_MORGANITE); }
inline bool IsSpell(Card c) { return Is(c) && c.IsSpell(); }

}  // namespace morganite
