// What the Igknight cards share.
#pragma once

#include "card_script.h"

namespace igknight {

inline bool Is(Card c) { return c.IsSetCard(SET_IGKNIGHT); }
inline bool IsFaceup(Card c) { return c.IsFaceup() && Is(c); }

}  // namespace igknight
