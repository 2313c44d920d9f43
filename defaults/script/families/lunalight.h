// What the Lunalight cards share: the tests of membership and of the Fusion Spell they fetch.
#pragma once

#include "card_script.h"

namespace lunalight {

inline bool Is(Card c) { return c.IsSetCard(SET_LUNALIGHT); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsPolymerization(Card c) { return c.IsCode(CARD_POLYMERIZATION); }

}  // namespace lunalight
