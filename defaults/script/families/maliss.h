// What the Maliss cards share: their archetype.
#pragma once

#include "card_script.h"

namespace maliss {

inline bool Is(Card c) { return c.IsSetCard(SET_MALISS); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }

}  // namespace maliss
