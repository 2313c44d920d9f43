// What the Melffy cards share: their archetype.
#pragma once

#include "card_script.h"

namespace melffy {

inline bool Is(Card c) { return c.IsSetCard(SET_MELFFY); }

}  // namespace melffy
