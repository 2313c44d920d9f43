// What the Chronomaly and Armored Xyz cards share: the tests of either family.
#pragma once

#include "card_script.h"

namespace chronomaly {

inline bool Is(Card c) { return c.IsSetCard(SET_CHRONOMALY); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsArmoredXyz(Card c) { return c.IsSetCard(SET_ARMORED_XYZ); }
inline bool IsWaterXyz(Card c) { return c.IsType(TYPE_XYZ) && c.IsAttribute(ATTRIBUTE_WATER); }

}  // namespace chronomaly
