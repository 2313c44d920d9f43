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

// An answer to a summon is asked only once a player may act, by when a summoned monster may have
// moved on, as the cost of its own trigger say. This keeps, as the summon happens, the monsters
// that it summoned, and gives back the answer.
inline Effect KeepSummoned(Effect answer) {
  step::KeepEventCardsFor(answer, [](Card, Player) { return true; });
  return answer;
}

// The summoned monsters that have not moved since their summon: one that has left the field, or
// left and come back, is no longer one of them.
inline Group Summoned(const Call& call) { return step::KeptEventCards(call, call.eg); }

// Ties those of the summoned monsters that have not moved since their summon to the link without
// targeting them, so that one which leaves the field, or leaves and comes back, before the link
// resolves is no longer among them either.
inline void BindSummoned(const Call& call) { Duel::SetTargetCard(Summoned(call)); }

// The summoned monsters that are still tied to the link and still pass the test, which a monster
// that has moved on since is not asked.
inline Group StillBound(const Call& call, const Filter& eligible) {
  Effect e = call.e;
  return call.eg.Filter([e, eligible](Card c) { return c.IsRelateToEffect(e) && eligible(c); });
}

}  // namespace trap_hole
