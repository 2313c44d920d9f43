// What the Graydle cards share.
#pragma once

#include "card_script.h"

namespace graydle {

inline bool Is(Card c) { return c.IsSetCard(SET_GRAYDLE); }
inline bool IsFaceup(Card c) { return c.IsFaceup() && Is(c); }

}  // namespace graydle
