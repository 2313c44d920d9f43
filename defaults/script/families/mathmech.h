// What the Mathmech cards share.
#pragma once

#include "card_script.h"

namespace mathmech {

inline bool Is(Card c) { return c.IsSetCard(SET_MATHMECH); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

// For the rest of this turn the player Special Summons only Cyberse monsters from the Extra Deck.
inline void LockToCyberse(const Call& call, StringId hint) {
  step::LockExtraDeckExcept(call, {.race = RACE_CYBERSE}, hint);
}

}  // namespace mathmech
