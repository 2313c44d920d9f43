// What the Ancient Warriors cards share.
#pragma once

#include "card_script.h"

namespace ancient_warriors {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ANCIENT_WARRIORS); }
inline bool IsMonster(Card c) { return IsMember(c) && c.IsMonster(); }

}  // namespace ancient_warriors
