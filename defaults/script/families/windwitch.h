// What the Windwitch cards share.
#pragma once

#include "card_script.h"

namespace windwitch {

inline bool Is(Card c) { return c.IsSetCard(SET_WINDWITCH); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

}  // namespace windwitch
