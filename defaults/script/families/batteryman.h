// What the Batteryman cards share.
#pragma once

#include "card_script.h"

namespace batteryman {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BATTERYMAN); }

}  // namespace batteryman
