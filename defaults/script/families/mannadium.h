// What the Mannadium cards share: the test of a card that stands for the Starfrost, by its name or
// by its exact ATK and DEF.
#pragma once

#include "card_script.h"

namespace mannadium {

inline bool Is(Card c) { return c.IsSetCard(SET_MANNADIUM); }

inline bool HasStarfrostStats(Card c) {
  return c.IsMonster() && c.IsAttack(1500) && c.IsDefense(2100);
}

// A face-up card that is the Starfrost, or a monster with exactly 1500 ATK and 2100 DEF.
inline bool StandsForStarfrost(Card c) {
  return c.IsFaceup() && (c.IsCode(CARD_VISAS_STARFROST) || HasStarfrostStats(c));
}

}  // namespace mannadium
