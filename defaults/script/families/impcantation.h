// What the Impcantation cards share.
#pragma once

#include "card_script.h"

namespace impcantation {

inline bool Is(Card c) { return c.IsSetCard(SET_IMPCANTATION); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

}  // namespace impcantation
