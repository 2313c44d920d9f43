// What the Appliancer cards share.
#pragma once

#include "card_script.h"

namespace appliancer {

inline bool IsMember(Card c) { return c.IsSetCard(SET_APPLIANCER); }
inline bool IsLinkMember(Card c) { return IsMember(c) && c.IsLinkMonster(); }

}  // namespace appliancer
