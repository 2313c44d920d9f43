// What the Mist Valley cards share: they answer cards going back to the hand, and send their own
// back to gain from it.
#pragma once

#include "card_script.h"

namespace mist_valley {

inline bool Is(Card c) { return c.IsSetCard(SET_MIST_VALLEY); }

}  // namespace mist_valley
