// What the Aroma cards share: they gain Life Points, and open effects while their player leads.
#pragma once

#include "card_script.h"

namespace aroma {

inline bool IsMember(Card c) { return c.IsSetCard(SET_AROMA); }
inline bool IsFaceupMonster(Card c) { return IsMember(c) && c.IsFaceup() && c.IsMonster(); }
inline bool IsPlant(Card c) { return c.IsRace(RACE_PLANT); }

// The player has more Life Points than the opponent.
inline bool Leads(Player player) { return Duel::GetLP(player) > Duel::GetLP(player.Opponent()); }

// The player controls a face-up Aroma monster.
inline bool ControlsMember(Player player) {
  return Duel::IsExistingMatchingCard(Own(player, LOCATION_MZONE).Where(IsFaceupMonster));
}

// The player gains this many Life Points, declared for the link beforehand.
inline void DeclareGain(Player player, int amount) {
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(player, amount));
}

}  // namespace aroma
