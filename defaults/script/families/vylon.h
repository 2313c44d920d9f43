// What the Vylon cards share: the archetype, whose monsters serve as Equip Cards.
#pragma once

#include "card_script.h"

namespace vylon {

inline bool Is(Card c) { return c.IsSetCard(SET_VYLON); }

}  // namespace vylon
