// What the RB cards share.
#pragma once

#include "card_script.h"

namespace rb {

inline bool Is(Card c) { return c.IsSetCard(SET_RB); }

}  // namespace rb
