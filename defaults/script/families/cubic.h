// What the Cubic cards share.
#pragma once

#include "card_script.h"

namespace cubic {

inline bool IsMember(Card c) { return c.IsSetCard(SET_CUBIC); }

// The counter that the seed monster leaves on the monster it battled.
inline constexpr CounterKind kCounter{0x1038};

}  // namespace cubic
