// What the Battlin' Boxer cards share.
#pragma once

#include "card_script.h"

namespace battlin_boxer {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BATTLIN_BOXER); }

inline bool IsMonster(Card c) { return c.IsMonster() && IsMember(c); }

}  // namespace battlin_boxer
