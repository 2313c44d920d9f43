// What the Gagaga cards share: their own archetype, and the four archetypes whose monsters call one
// another out (Zubaba, Gagaga, Gogogo and Dododo).
#pragma once

#include "card_script.h"

namespace gagaga {

inline bool Is(Card c) { return c.IsSetCard(SET_GAGAGA); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

inline constexpr Archetype kKin[] = {SET_ZUBABA, SET_GAGAGA, SET_GOGOGO, SET_DODODO};
inline bool IsKin(Card c) { return c.IsSetCard(kKin); }

}  // namespace gagaga
