// What the Majespecter cards share: their archetype, and the Tribute of a WIND Spellcaster that two
// of their cards ask as the price of activation.
#pragma once

#include "card_script.h"

namespace majespecter {

inline bool Is(Card c) { return c.IsSetCard(SET_MAJESPECTER); }

inline bool IsWindSpellcaster(Card c) {
  return c.IsRace(RACE_SPELLCASTER) && c.IsAttribute(ATTRIBUTE_WIND);
}

// The whole cost: exactly 1 WIND Spellcaster, not from the hand, that also passes `more`, with the
// card's own check on what the Tribute leaves.
inline bool PayWindSpellcaster(const Call& call, Filter more = {}, GroupCheck check = {}) {
  return aux::PayWithTributes(
      call, {.filter = [more](Card c) { return IsWindSpellcaster(c) && (!more || more(c)); },
             .check = check});
}

}  // namespace majespecter
