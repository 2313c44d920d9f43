// What the Time Thief cards share: the face-up Time Thief Xyz monster that their Spells and Traps
// attach cards to.
#pragma once

#include "card_script.h"

namespace time_thief {

inline bool Is(Card c) { return c.IsSetCard(SET_TIME_THIEF); }

inline bool IsXyz(Card c) { return c.IsFaceup() && c.IsType(TYPE_XYZ) && Is(c); }

// The player's face-up Time Thief Xyz monsters, which can be targeted.
inline Query XyzTargets(const Call& call) { return Own(call.tp, LOCATION_MZONE).Where(IsXyz); }

// Selects the Xyz monster as the target.
inline void TargetXyz(const Call& call) { step::Target(call.tp, HINTMSG_TARGET, XyzTargets(call)); }

}  // namespace time_thief
