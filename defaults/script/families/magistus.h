// What the Magistus cards share: their archetype.
#pragma once

#include "card_script.h"

namespace magistus {

inline bool Is(Card c) { return c.IsSetCard(SET_MAGISTUS); }

}  // namespace magistus
