// What the Red-Eyes cards share: the family test and the summon that the Fusion monsters' triggers
// make from one or two of the player's places.
#pragma once

#include "card_script.h"

namespace red_eyes {

inline bool Is(Card c) { return c.IsSetCard(SET_RED_EYES); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

}  // namespace red_eyes
