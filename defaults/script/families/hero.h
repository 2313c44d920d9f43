// What the HERO cards share.
#pragma once

#include "card_script.h"

namespace hero {

inline bool IsMonster(Card c) { return c.IsSetCard(SET_HERO) && c.IsMonster(); }

// A HERO monster to banish from the Graveyard, or from the field face-up where the player's
// monsters are banished from there instead.
inline bool IsInGraveOrElseOnField(Card c) {
  return IsMonster(c) && aux::SpElimFilter(c, {.faceup = true});
}

// Banish 1 HERO monster from the Graveyard as the cost.
inline Callback BanishCost() {
  return Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, IsInGraveOrElseOnField));
}

}  // namespace hero
