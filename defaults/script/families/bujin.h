// What the Bujin cards share.
#pragma once

#include "card_script.h"

namespace bujin {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BUJIN); }
inline bool IsMonster(Card c) { return IsMember(c) && c.IsMonster(); }

}  // namespace bujin
