// What the Aquaactress cards share.
#pragma once

#include "card_script.h"

namespace aquaactress {

inline bool IsMember(Card c) { return c.IsSetCard(SET_AQUAACTRESS); }

}  // namespace aquaactress
