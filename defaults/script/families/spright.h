// What the Spright cards share: the tests of a monster rated 2 (Level, Rank or Link 2), and the
// procedure by which a Spright monster comes out of the hand beside such a monster.
#pragma once

#include "card_script.h"

namespace spright {

inline bool IsLevel2(Card c) { return c.IsLevel(2); }
inline bool IsRank2(Card c) { return c.IsRank(2); }
inline bool IsLink2(Card c) { return c.IsLink(2); }
inline bool IsRated2(Card c) { return IsLevel2(c) || IsRank2(c) || IsLink2(c); }

// "You can Special Summon this card from your hand while you control a face-up monster that
// passes `rated`. You can only Special Summon this way once per turn."
inline Effect AddHandProcedure(Card c, Passcode id, Filter rated) {
  return FreeProcedure(c, LOCATION_HAND,
                       when::Exists(Yours(LOCATION_MZONE,
                                          [rated](Card m) { return m.IsFaceup() && rated(m); })))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();
}

}  // namespace spright
