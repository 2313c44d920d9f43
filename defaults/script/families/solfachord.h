// What the Solfachord cards share: the Pendulum filter and the parity of the Pendulum Scales.
#pragma once

#include "card_script.h"

namespace solfachord {

inline bool Is(Card c) { return c.IsSetCard(SET_SOLFACHORD); }
inline bool IsPendulum(Card c) { return Is(c) && c.IsType(TYPE_PENDULUM); }
inline bool IsPlaceablePendulum(Card c) { return IsPendulum(c) && !c.IsForbidden(); }

// A pair holds one even and one odd scale.
inline bool MixesParity(const Group& pair) {
  return pair.IsExists(&Card::IsEvenScale) && pair.IsExists(&Card::IsOddScale);
}

// Whether a face-up card in the player's Pendulum Zones has a scale that passes the test.
inline bool HasScale(Player player, bool (Card::*parity)() const) {
  return Duel::IsExistingMatchingCard(Own(player, LOCATION_PZONE).Where([parity](Card c) {
    return c.IsFaceup() && (c.*parity)();
  }));
}

}  // namespace solfachord
