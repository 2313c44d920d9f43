// What the Elfnote cards share: the family's filter and the monster in the center Main Monster
// Zone, around which they play.
#pragma once

#include "card_script.h"

namespace elfnote {

inline constexpr int kCenter = 2;  // the sequence of the center Main Monster Zone
inline constexpr Passcode kPartner = 5914858;

inline bool IsElfnote(Card c) { return c.IsSetCard(SET_ELFNOTE); }
inline Card CenterMonster(Player tp) { return Duel::GetFieldCard(tp, LOCATION_MZONE, kCenter); }

}  // namespace elfnote
