// What the Chemicritter cards share.
#pragma once

#include "card_script.h"

namespace chemicritter {

inline bool IsMember(Card c) { return c.IsSetCard(SET_CHEMICRITTER); }

}  // namespace chemicritter
