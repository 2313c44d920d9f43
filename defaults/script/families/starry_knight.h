// What the Starry Knight cards share: the Level 7 LIGHT Dragon monsters that they serve.
#pragma once

#include "card_script.h"

namespace starry_knight {

inline bool Is(Card c) { return c.IsSetCard(SET_STARRY_KNIGHT); }

inline bool IsLevel7LightDragon(Card c) {
  return c.IsLevel(7) && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_DRAGON);
}

// Level 7 LIGHT Dragon monsters in the player's hand that this effect can Special Summon.
inline Query DragonsInHand(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return IsLevel7LightDragon(c) && summonable(c);
  });
}

}  // namespace starry_knight
