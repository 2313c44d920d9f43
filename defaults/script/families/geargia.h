// The Geargia Machine monsters and the Geargiano set within them.
#pragma once

#include "card_script.h"

namespace geargia {

inline bool IsMember(Card c) { return c.IsSetCard(SET_GEARGIA); }

}  // namespace geargia
