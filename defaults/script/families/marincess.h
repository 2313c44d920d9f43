// What the Marincess cards share: WATER Link monsters, and effects measured by Link Ratings.
#pragma once

#include "card_script.h"

namespace marincess {

inline bool Is(Card c) { return c.IsSetCard(SET_MARINCESS); }
inline bool IsLink(Card c) { return Is(c) && c.IsLinkMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && Is(c) && c.IsMonster(); }

}  // namespace marincess
