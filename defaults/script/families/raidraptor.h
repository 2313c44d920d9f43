// What the Raidraptor cards share: their archetype, and their Xyz monsters.
#pragma once

#include "card_script.h"

namespace raidraptor {

inline bool Is(Card c) { return c.IsSetCard(SET_RAIDRAPTOR); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }
inline bool IsFaceupXyz(Card c) { return IsFaceupMonster(c) && c.IsXyzMonster(); }

// You control a face-up Raidraptor monster that passes the test.
inline bool YouControl(Player tp, Filter test = {}) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where([test](Card c) {
    return IsFaceupMonster(c) && (!test || test(c));
  }));
}

}  // namespace raidraptor
