// What the Labrynth cards share: their answer when an effect of a Normal Trap card of yours takes a
// monster off the field.
#pragma once

#include "card_script.h"

namespace labrynth {

inline bool Is(Card c) { return c.IsSetCard(SET_LABRYNTH); }

// An effect of a card that is printed as a Normal Trap, whether or not it is the card's activation.
inline bool IsNormalTrapEffect(Effect re) {
  return re && re.IsTrapEffect() && re.GetHandler().GetOriginalType() == TYPE_TRAP;
}

// You made a monster leave a Monster Zone, either player's, with an effect of a Normal Trap card.
inline bool TrapRemovedAMonster(const Call& call) {
  return call.rp == call.tp && IsNormalTrapEffect(call.re) && call.eg.IsExists([](Card c) {
    return c.IsPreviousLocation(LOCATION_MZONE) && c.IsReason(REASON_EFFECT);
  });
}

}  // namespace labrynth
