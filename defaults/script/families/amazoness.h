// What the Amazoness cards share.
#pragma once

#include "card_script.h"

namespace amazoness {

inline bool IsMember(Card c) { return c.IsSetCard(SET_AMAZONESS); }
inline bool IsFaceup(Card c) { return IsMember(c) && c.IsFaceup(); }

// The summoned cards include a face-up Amazoness card that the player controls.
inline bool SummonedOwnMember(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return IsFaceup(c) && c.IsControler(tp); });
}

}  // namespace amazoness
