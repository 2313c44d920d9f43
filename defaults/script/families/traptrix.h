// What the Traptrix cards share: the Hole Normal Traps that they live beside and are unaffected by.
#pragma once

#include "families/trap_hole.h"

namespace traptrix {

inline bool Is(Card c) { return c.IsSetCard(SET_TRAPTRIX); }

using trap_hole::IsHoleNormalTrap;

// In the Monster Zone, unaffected by the effects of Hole Normal Traps, whoever controls them.
inline void AddHoleImmunity(Card c) {
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Effect te) { return IsHoleNormalTrap(te.GetHandler()); })
      .Register();
}

}  // namespace traptrix
