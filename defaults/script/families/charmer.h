// What the Charmer and Familiar-Possessed cards share.
#pragma once

#include "card_script.h"

namespace charmer {

inline bool IsCharmer(Card c) { return c.IsSetCard(SET_CHARMER); }
inline bool IsPossessed(Card c) { return c.IsSetCard(SET_FAMILIAR_POSSESSED); }
// Either of the two: the monsters that the Charmer Fusion may use.
inline bool IsMember(Card c) { return c.IsSetCard({SET_CHARMER, SET_FAMILIAR_POSSESSED}); }

}  // namespace charmer
