// What the True Draco King cards share: the archetype test, and the Tribute Summon that may also
// Tribute their controller's Continuous Spells and Traps.
#pragma once

#include "card_script.h"

namespace true_draco_king {

inline bool Is(Card c) { return c.IsSetCard(SET_TRUE_DRACO_KING); }

// For a face-up Tribute Summon of this card, cards of its controller's Spell & Trap Zone that pass
// the filter may also be Tributed.
inline Effect AddContinuousTributes(Card c, Filter tributes) {
  return SingleEffect(c, EFFECT_ADD_EXTRA_TRIBUTE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetTargetRange(LOCATION_SZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(tributes))
      .SetValue(POS_FACEUP)
      .Register();
}

}  // namespace true_draco_king
