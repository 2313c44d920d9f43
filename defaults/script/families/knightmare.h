// What the Knightmare cards share: the reward for co-linked monsters, Link monsters that point to
// each other.
#pragma once

#include "card_script.h"

namespace knightmare {

inline bool IsColinked(Card c) { return c.GetMutualLinkedGroupCount() > 0; }

}  // namespace knightmare
