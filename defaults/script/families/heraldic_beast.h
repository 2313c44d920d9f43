// What the Heraldic Beast cards share.
#pragma once

#include "card_script.h"

namespace heraldic_beast {

inline bool Is(Card c) { return c.IsSetCard(SET_HERALDIC_BEAST); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

}  // namespace heraldic_beast
