// What the K9 cards share: the test of membership.
#pragma once

#include "card_script.h"

namespace k9 {

inline bool Is(Card c) { return c.IsSetCard(SET_K9); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsQuickPlaySpell(Card c) { return Is(c) && c.IsQuickPlaySpell(); }
}  // namespace k9
