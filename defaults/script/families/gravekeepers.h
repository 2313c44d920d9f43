// What the Gravekeepers cards share: their archetype, and the immunity that keeps the seal on the
// Graveyard from reaching a card.
#pragma once

#include "card_script.h"

namespace gravekeepers {

inline bool Is(Card c) { return c.IsSetCard(SET_GRAVEKEEPERS); }

// The card is not affected by EFFECT_NECRO_VALLEY, for as long as it exists.
inline void AddSealImmunity(Card c) { SingleEffect(c, EFFECT_NECRO_VALLEY_IM).Register(); }

}  // namespace gravekeepers
