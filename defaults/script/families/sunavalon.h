// What the Sunavalon cards share: their Link monsters, and the Plant Normal monsters that they
// stand on.
#pragma once

#include "card_script.h"

namespace sunavalon {

inline bool IsLink(Card c) { return c.IsSetCard(SET_SUNAVALON) && c.IsType(TYPE_LINK); }
inline bool IsPlantNormal(Card c) { return c.IsRace(RACE_PLANT) && c.IsType(TYPE_NORMAL); }

}  // namespace sunavalon
