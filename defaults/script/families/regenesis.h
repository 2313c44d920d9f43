// What the Regenesis cards share: monsters whose original ATK or DEF is 2500.
#pragma once

#include "card_script.h"

namespace regenesis {

inline bool Is(Card c) { return c.IsSetCard(SET_REGENESIS); }

inline bool IsFaceup2500Both(Card c) {
  return c.IsFaceup() && c.IsBaseAttack(2500) && c.IsBaseDefense(2500);
}

inline bool IsFaceup2500Either(Card c) {
  return c.IsFaceup() && (c.IsBaseAttack(2500) || c.IsBaseDefense(2500));
}

}  // namespace regenesis
