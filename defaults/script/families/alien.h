// What the Alien cards share: A-Counters on the monsters they prey on.
#pragma once

#include "card_script.h"

namespace alien {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ALIEN); }
inline bool HasACounter(Card c) { return c.GetCounter(COUNTER_A) > 0; }

}  // namespace alien
