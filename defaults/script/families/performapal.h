// What the Performapal cards share: their own set code and that of the Odd-Eyes cards they stand
// beside, and the placing of a card in a Pendulum Zone.
#pragma once

#include "card_script.h"

namespace performapal {

inline bool Is(Card c) { return c.IsSetCard(SET_PERFORMAPAL); }
inline bool IsOrOddEyes(Card c) { return c.IsSetCard({SET_PERFORMAPAL, SET_ODD_EYES}); }
inline bool IsMonster(Card c) { return c.IsMonster() && Is(c); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

// Face-up in one of the player's own Pendulum Zones, its effects at once in force.
inline bool PlaceInPendulumZone(Card c, Player player) {
  return Duel::MoveToField(c, player, {.location = LOCATION_PZONE});
}

}  // namespace performapal
