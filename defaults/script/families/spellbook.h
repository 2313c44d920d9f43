// What the Spellbook cards share: their Spells, and the search for one.
#pragma once

#include "card_script.h"

namespace spellbook {

inline bool IsSpell(Card c) { return c.IsSetCard(SET_SPELLBOOK) && c.IsSpell(); }

// Adds 1 Spellbook Spell from the Deck to the hand and shows it; when none is left, nothing.
inline Action Search(action::Chosen declared = action::Chosen::kFromQueryPlayer) {
  return action::Search(Yours(LOCATION_DECK, IsSpell), declared);
}

}  // namespace spellbook
