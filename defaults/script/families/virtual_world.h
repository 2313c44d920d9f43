// What the Virtual World cards share: after their summons, no Special Summons of monsters below
// Level 3 and Rank 3 for the rest of the turn.
#pragma once

#include "card_script.h"

namespace virtual_world {

inline bool Is(Card c) { return c.IsSetCard(SET_VIRTUAL_WORLD); }
inline bool IsGate(Card c) { return c.IsSetCard(SET_VIRTUAL_WORLD_GATE); }

// "You cannot Special Summon monsters for the rest of this turn, except monsters that are Level 3
// or higher or Rank 3 or higher."
inline Effect LockLowSummons(const Call& call, StringId description = STRING_NONE) {
  return step::LockSpecialSummons(
      call, [](Card c) { return !c.IsLevelAbove(3) && !c.IsRankAbove(3); }, description);
}

}  // namespace virtual_world
