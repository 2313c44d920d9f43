// What the Punk cards share.
#pragma once

#include "card_script.h"

namespace punk {

// Tests cards by set code; the query for face-up monsters builds on that test.
inline bool Is(Card c) { return c.IsSetCard(SET_PUNK); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }
// Asks neither for Punk membership nor for a face-up position.
inline bool IsLevel3Psychic(Card c) {
  return c.IsMonster() && c.IsLevel(3) && c.IsRace(RACE_PSYCHIC);
}

inline Query FaceupPunks(Player tp) { return Own(tp, LOCATION_MZONE).Where(IsFaceupMonster); }

}  // namespace punk
