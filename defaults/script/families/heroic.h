// What the Heroic cards share: the tests of their archetypes.
#pragma once

#include "card_script.h"

namespace heroic {

inline bool Is(Card c) { return c.IsSetCard(SET_HEROIC); }
inline bool IsChallenger(Card c) { return c.IsSetCard(SET_HEROIC_CHALLENGER); }
inline bool IsWarrior(Card c) { return c.IsRace(RACE_WARRIOR); }

}  // namespace heroic
