// What the Qli cards share.
#pragma once

#include "card_script.h"

namespace qli {

inline bool Is(Card c) { return c.IsSetCard(SET_QLI); }
inline bool IsMonster(Card c) { return c.IsSetCard(SET_QLI) && c.IsMonster(); }

// Unaffected, while it came to the field in that way, by the effects that `value` names.
inline Effect AddImmunity(Card c, bool (*summoned)(Card), bool (*value)(Effect, Effect)) {
  return SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .AddProperty(EFFECT_FLAG_UNCOPYABLE)
      .SetCondition([summoned](Effect e) { return summoned(e.GetHandler()); })
      .SetValue(value)
      .Register();
}

inline bool WhileNormalSummoned(Card c) { return c.IsNormalSummoned(); }

}  // namespace qli
