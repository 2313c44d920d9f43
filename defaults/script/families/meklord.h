// What the Meklord cards share: the archetype test of the monsters they count and pay with.
#pragma once

#include "card_script.h"

namespace meklord {

inline bool IsMonster(Card c) { return c.IsSetCard(SET_MEKLORD) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

}  // namespace meklord
