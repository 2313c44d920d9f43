// What the Rose Dragon cards share: the family test.
#pragma once

#include "card_script.h"

namespace rose_dragon {

inline bool Is(Card c) { return c.IsSetCard(SET_ROSE_DRAGON); }

}  // namespace rose_dragon
