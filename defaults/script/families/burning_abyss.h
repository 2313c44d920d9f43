// What the Burning Abyss cards share.
#pragma once

#include "card_script.h"

namespace burning_abyss {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BURNING_ABYSS); }

}  // namespace burning_abyss
