// What the Melodious cards share: their archetype.
#pragma once

#include "card_script.h"

namespace melodious {

inline bool Is(Card c) { return c.IsSetCard(SET_MELODIOUS); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }

}  // namespace melodious
