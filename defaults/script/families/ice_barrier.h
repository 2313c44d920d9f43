// What the Ice Barrier cards share: the locks that hold only beside another of their kind.
#pragma once

#include "card_script.h"

namespace ice_barrier {

inline bool Is(Card c) { return c.IsSetCard(SET_ICE_BARRIER); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

// "While you control another face-up Ice Barrier monster", as the condition of a lasting effect.
inline bool WithAnother(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(IsFaceupMonster).Except(e.GetHandler()));
}

}  // namespace ice_barrier
