// What the Traptrix cards share: the Hole Normal Traps that they live beside and are unaffected by.
#pragma once

#include "card_script.h"

namespace traptrix {

inline bool Is(Card c) { return c.IsSetCard(SET_TRAPTRIX); }

// A Normal Trap of the Trap Hole or Hole cards.
inline bool IsHoleNormalTrap(Card c) {
  return c.IsNormalTrap() && (c.IsSetCard(SET_TRAP_HOLE) || c.IsSetCard(SET_HOLE));
}

// In the Monster Zone, unaffected by the effects of Hole Normal Traps, whoever controls them.
inline void AddHoleImmunity(Card c) {
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Effect te) { return IsHoleNormalTrap(te.GetHandler()); })
      .Register();
}

}  // namespace traptrix
