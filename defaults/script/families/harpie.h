// What the Harpie cards share.
#pragma once

#include "card_script.h"

namespace harpie {

// The monster that the Harpie searcher adds from the Deck or the Graveyard.
inline constexpr Passcode kSearched = 90219263;

inline bool Is(Card c) { return c.IsSetCard(SET_HARPIE); }

}  // namespace harpie
