// What the Ashtra cards share.
#pragma once

#include "card_script.h"

namespace ashtra {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ASHTRA); }

}  // namespace ashtra
