// What the Roid cards share. A Roid test also takes Vehicroid and Speedroid cards.
#pragma once

#include "card_script.h"

namespace roid {

inline bool Is(Card c) { return c.IsSetCard(SET_ROID); }

}  // namespace roid
