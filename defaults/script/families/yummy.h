// What the Yummy cards share: the face-up LIGHT Beast monsters they build on.
#pragma once

#include "card_script.h"

namespace yummy {

inline bool Is(Card c) { return c.IsSetCard(SET_YUMMY); }
inline bool IsLightBeast(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_BEAST);
}
inline bool IsFieldSpell(Card c) { return Is(c) && c.IsFieldSpell() && !c.IsForbidden(); }

}  // namespace yummy
