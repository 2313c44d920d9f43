// What the Fiendsmith cards share: LIGHT Fiend monsters, and Fiendsmith cards equipped to them.
#pragma once

#include "card_script.h"

namespace fiendsmith {

inline bool IsMember(Card c) { return c.IsSetCard(SET_FIENDSMITH); }
inline bool IsLightFiend(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_FIEND); }
inline bool IsLightFiendMaterial(Card c, const AsMaterial& as) {
  return c.IsAttribute(ATTRIBUTE_LIGHT, as) && c.IsRace(RACE_FIEND, as);
}

}  // namespace fiendsmith
