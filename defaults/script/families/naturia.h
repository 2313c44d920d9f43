// What the Naturia cards share: the tests of the family's monsters, and the Synchro procedure of
// EARTH materials that its Synchro monsters take.
#pragma once

#include "card_script.h"

namespace naturia {

inline bool Is(Card c) { return c.IsSetCard(SET_NATURIA); }
inline bool IsMonster(Card c) { return c.IsMonster() && Is(c); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

// 1 EARTH Tuner + 1 or more EARTH non-Tuner monsters; it cannot be revived before that summon.
inline void AddEarthSynchro(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.tuner = material::OfAttribute(ATTRIBUTE_EARTH),
                            .others = Synchro::NonTuner(material::OfAttribute(ATTRIBUTE_EARTH))});
}

}  // namespace naturia
