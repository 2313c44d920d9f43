// What the Mayakashi cards share: their archetype.
#pragma once

#include "card_script.h"

namespace mayakashi {

inline bool Is(Card c) { return c.IsSetCard(SET_MAYAKASHI); }

}  // namespace mayakashi
