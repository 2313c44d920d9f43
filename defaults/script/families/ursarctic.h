// What the Ursarctic cards share.
#pragma once

#include "card_script.h"

namespace ursarctic {

inline bool Is(Card c) { return c.IsSetCard(SET_URSARCTIC); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

}  // namespace ursarctic
