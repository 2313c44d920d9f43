// The Gusto WIND monsters.
#pragma once

#include "card_script.h"

namespace gusto {

inline bool IsMember(Card c) { return c.IsSetCard(SET_GUSTO); }

// A monster of the kind that a cost banishes from the Graveyard, or face-up from the field where
// a card's effect moves such choices there.
inline bool CanBeBanished(Card c) {
  return c.IsMonster() && aux::SpElimFilter(c, {.faceup = true});
}

}  // namespace gusto
