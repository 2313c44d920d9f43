// What the Megalith cards share: their archetype.
#pragma once

#include "card_script.h"

namespace megalith {

inline bool Is(Card c) { return c.IsSetCard(SET_MEGALITH); }

}  // namespace megalith
