// What the X-Saber cards share: the test of the archetype, which the XX-Saber cards pass too.
#pragma once

#include "card_script.h"

namespace x_saber {

inline bool Is(Card c) { return c.IsSetCard(SET_X_SABER); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

}  // namespace x_saber
