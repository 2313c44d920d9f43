// What the Magikey cards share: their archetype, and the Normal monsters that they treat as their
// partners.
#pragma once

#include "card_script.h"

namespace magikey {

inline bool Is(Card c) { return c.IsSetCard(SET_MAGIKEY); }
inline bool IsNormalOrMagikey(Card c) { return c.IsMonster() && (c.IsType(TYPE_NORMAL) || Is(c)); }

}  // namespace magikey
