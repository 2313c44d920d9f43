// What the Sky Striker cards share: the Spells that ask for empty Main Monster Zones, and that do
// more once their player's Graveyard holds 3 or more Spells.
#pragma once

#include "card_script.h"

namespace sky_striker {

inline bool Is(Card c) { return c.IsSetCard(SET_SKY_STRIKER); }

// The player controls no monster in a Main Monster Zone; the Extra Monster Zones do not matter.
inline bool MainZonesEmpty(const Call& call) {
  return !Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where([](Card m) { return m.GetSequence() < 5; }));
}

inline bool HasThreeSpellsInGraveyard(Player player) {
  return Duel::GetMatchingGroupCount(Own(player, LOCATION_GRAVE).Where(&Card::IsSpell)) >= 3;
}

}  // namespace sky_striker
