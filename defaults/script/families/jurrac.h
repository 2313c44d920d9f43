// What the Jurrac cards share: the test of membership.
#pragma once

#include "card_script.h"

namespace jurrac {

inline bool Is(Card c) { return c.IsSetCard(SET_JURRAC); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

}  // namespace jurrac
