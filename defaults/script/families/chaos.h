// What the Chaos cards share.
#pragma once

#include "card_script.h"

namespace chaos {

inline bool IsLight(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); }
inline bool IsDark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }
inline bool IsLightOrDark(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK); }

// A LIGHT or DARK monster that may be banished from where it stands: from the Graveyard, or face-up
// from the Monster Zone while the player's monsters are banished from there instead.
inline bool IsBanishable(Card c) {
  return IsLightOrDark(c) && aux::SpElimFilter(c, {.faceup = true});
}

// A pair of one LIGHT and one DARK card.
inline GroupCheck OneLightOneDark() { return price::OneOfEach(IsLight, IsDark); }

}  // namespace chaos
