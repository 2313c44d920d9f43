// What the Ritual Beast cards share: the face-up Ritual Beast monsters that a player controls.
#pragma once

#include "card_script.h"

namespace ritual_beast {

inline bool Is(Card c) { return c.IsSetCard(SET_RITUAL_BEAST); }

inline bool IsMonster(Card c) { return c.IsMonster() && Is(c); }

// The face-up Ritual Beast monsters in the player's Monster Zone.
inline Query FaceupMonsters(Player player) {
  return Own(player, LOCATION_MZONE).Where(aux::FaceupFilter(Is));
}

inline int Count(Player player) { return Duel::GetMatchingGroupCount(FaceupMonsters(player)); }

}  // namespace ritual_beast
