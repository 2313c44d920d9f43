// What the Magical Musket cards share: their Spells and Traps work only beside a Magical Musket
// monster.
#pragma once

#include "card_script.h"

namespace magical_musket {

inline bool IsFaceupMonster(Card c) {
  return c.IsFaceup() && c.IsMonster() && c.IsSetCard(SET_MAGICAL_MUSKET);
}

// The player controls a face-up Magical Musket monster.
inline bool Controls(Player player) {
  return Duel::IsExistingMatchingCard(Own(player, LOCATION_MZONE).Where(IsFaceupMonster));
}

}  // namespace magical_musket
