// What the Super Quant cards share: their Super Quantum monsters of the Main Deck, and the Super
// Quantal Mech Beast Xyz monsters that those become the material of.
#pragma once

#include "card_script.h"

namespace super_quant {

inline bool Is(Card c) { return c.IsSetCard(SET_SUPER_QUANT); }
inline bool IsQuantumMonster(Card c) { return c.IsSetCard(SET_SUPER_QUANTUM) && c.IsMonster(); }
inline bool IsMechBeast(Card c) {
  return c.IsSetCard(SET_SUPER_QUANTAL_MECH_BEAST) && c.IsType(TYPE_XYZ);
}

}  // namespace super_quant
