// What the Zenet cards share: the Normal Monster cards that they play with, wherever they stand,
// known by their printed type.
#pragma once

#include "card_script.h"

namespace zenet {

inline bool Is(Card c) { return c.IsSetCard(SET_ZENET); }
inline bool IsNormalCard(Card c) { return c.IsOriginalType(TYPE_NORMAL); }
inline bool IsFaceupNormalCard(Card c) { return c.IsFaceup() && IsNormalCard(c); }

inline constexpr Timing kOpponentsTurnTiming =
    TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E;

}  // namespace zenet
