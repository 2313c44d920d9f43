// What the Memento cards share: effects that first destroy one of their player's own Memento
// monsters, and gain only if it was destroyed.
#pragma once

#include "card_script.h"

namespace memento {

inline bool Is(Card c) { return c.IsSetCard(SET_MEMENTO); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

// The player picks 1 of those monsters and destroys it; true if it was destroyed.
inline bool DestroyOwn(const Call& call, const Query& monsters) {
  Card picked = step::SelectOne(call.tp, HINTMSG_DESTROY, monsters);
  return picked && Duel::Destroy(picked, REASON_EFFECT) > 0;
}

}  // namespace memento
