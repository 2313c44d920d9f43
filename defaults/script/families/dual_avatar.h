// What the Dual Avatar cards share.
#pragma once

#include "card_script.h"

namespace dual_avatar {

inline bool IsDualAvatar(Card c) { return c.IsSetCard(SET_DUAL_AVATAR); }
inline bool IsFaceupDualAvatar(Card c) { return c.IsFaceup() && IsDualAvatar(c); }

}  // namespace dual_avatar
