// What the Black Luster Soldier cards share.
#pragma once

#include "card_script.h"

namespace black_luster_soldier {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BLACK_LUSTER_SOLDIER); }

}  // namespace black_luster_soldier
