// What the S-Force cards share: the tests of the family's cards and of its face-up monsters.
#pragma once

#include "card_script.h"

namespace s_force {

inline bool Is(Card c) { return c.IsSetCard(SET_S_FORCE); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

}  // namespace s_force
