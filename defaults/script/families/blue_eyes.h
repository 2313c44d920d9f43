// What the Blue-Eyes cards share.
#pragma once

#include "card_script.h"

namespace blue_eyes {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BLUE_EYES); }
inline bool IsWhiteDragon(Card c) { return c.IsCode(CARD_BLUEEYES_W_DRAGON); }

}  // namespace blue_eyes
