// Exodia: the great Exodia monsters and the Forbidden One pieces that they gather.
#pragma once

#include "card_script.h"

namespace exodia {

inline bool IsForbiddenOne(Card c) { return c.IsSetCard(SET_FORBIDDEN_ONE) && c.IsMonster(); }

// "Cannot be Special Summoned" except by a way that ignores summoning conditions, or its own.
inline void AddSummonCondition(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
}

}  // namespace exodia
