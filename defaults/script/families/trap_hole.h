// What the Trap Hole cards share: the Hole Normal Trap that their neighbours test, and the answer
// to a summon that acts on the summoned monsters themselves.
#pragma once

#include "card_script.h"

namespace trap_hole {

inline bool Is(Card c) { return c.IsSetCard(SET_TRAP_HOLE); }

// A Normal Trap of the Trap Hole or Hole cards.
inline bool IsHoleNormalTrap(Card c) {
  return c.IsNormalTrap() && (c.IsSetCard(SET_TRAP_HOLE) || c.IsSetCard(SET_HOLE));
}

// Ties the summoned monsters to the link without targeting them, so that one which leaves the
// field, or leaves and comes back, before the link resolves is no longer among them.
inline void BindSummoned(const Call& call) { Duel::SetTargetCard(call.eg); }

// The summoned monsters that are still tied to the link and still pass the test, which a monster
// that has moved on since is not asked.
inline Group StillBound(const Call& call, const Filter& eligible) {
  Effect e = call.e;
  return call.eg.Filter([e, eligible](Card c) { return c.IsRelateToEffect(e) && eligible(c); });
}

}  // namespace trap_hole
