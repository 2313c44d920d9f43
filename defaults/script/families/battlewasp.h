// What the Battlewasp cards share.
#pragma once

#include "card_script.h"

namespace battlewasp {

inline bool IsMember(Card c) { return c.IsSetCard(SET_BATTLEWASP); }

inline bool IsInsect(Card c) { return c.IsMonster() && c.IsRace(RACE_INSECT); }

// The face-up Insect monsters among a player's banished cards.
inline Query BanishedInsects(Player player) {
  return Own(player, LOCATION_REMOVED).Where([](Card c) { return c.IsFaceup() && IsInsect(c); });
}

}  // namespace battlewasp
