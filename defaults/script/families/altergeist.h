// What the Altergeist cards share.
#pragma once

#include "card_script.h"

namespace altergeist {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ALTERGEIST); }
inline bool IsMonster(Card c) { return IsMember(c) && c.IsMonster(); }
inline bool IsFaceup(Card c) { return IsMember(c) && c.IsFaceup(); }

}  // namespace altergeist
