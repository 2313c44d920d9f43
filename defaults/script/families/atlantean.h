// What the Atlantean cards share.
#pragma once

#include "card_script.h"

namespace atlantean {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ATLANTEAN); }

}  // namespace atlantean
