// What the Nordic cards share: the tests of the family's monsters, which the Nordic Beasts and the
// Nordic Relics belong to as well.
#pragma once

#include "card_script.h"

namespace nordic {

inline bool Is(Card c) { return c.IsSetCard(SET_NORDIC); }
inline bool IsMonster(Card c) { return c.IsMonster() && Is(c); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

}  // namespace nordic
