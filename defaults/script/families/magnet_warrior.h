// What the Magnet Warrior cards share: their archetype and its Sigma branch, and the low Magnet
// Warrior monsters that they send, summon and banish.
#pragma once

#include "card_script.h"

namespace magnet_warrior {

inline bool Is(Card c) { return c.IsSetCard(SET_MAGNET_WARRIOR); }
inline bool IsSigma(Card c) { return c.IsSetCard(SET_MAGNET_WARRIOR_SIGMA); }
inline bool IsLowMonster(Card c) { return Is(c) && c.IsMonster() && c.IsLevelBelow(4); }

}  // namespace magnet_warrior
