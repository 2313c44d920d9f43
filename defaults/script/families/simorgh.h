// What the Simorgh cards share: the monsters that are also WIND while on the field.
#pragma once

#include "card_script.h"

namespace simorgh {

// While this card is in the Monster Zone, it is also WIND.
inline Effect AddWindOnField(Card c) {
  return SingleEffect(c, EFFECT_ADD_ATTRIBUTE)
      .WhileIn(LOCATION_MZONE)
      .SetValue(ATTRIBUTE_WIND)
      .Register();
}

inline bool IsWingedBeast(Card c) { return c.IsMonster() && c.IsRace(RACE_WINGEDBEAST); }

}  // namespace simorgh
