// What the Icejade cards share.
#pragma once

#include "card_script.h"

namespace icejade {

inline bool Is(Card c) { return c.IsSetCard(SET_ICEJADE); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsWaterMonster(Card c) { return c.IsMonster() && c.IsAttribute(ATTRIBUTE_WATER); }

}  // namespace icejade
