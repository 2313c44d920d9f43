// What the Nekroz cards share.
#pragma once

#include "card_script.h"

namespace nekroz {

inline bool Is(Card c) { return c.IsSetCard(SET_NEKROZ); }

// A Nekroz card of the player's Monster Zone or Graveyard that can be banished as a cost.
inline Query Banishable(Player tp, Filter also = {}) {
  return Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([also](Card c) {
    return Is(c) && (!also || also(c)) && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true});
  });
}

}  // namespace nekroz
