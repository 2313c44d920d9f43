// What the Fusion Monsters with summoning conditions share.
#pragma once

#include "card_script.h"

namespace restricted_fusions {

inline Effect SummonCondition(Card c, Callback allowed) {
  return SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(allowed);
}

// Only CARD_FOSSIL_FUSION can summon the monster from the Extra Deck.
inline void AddFossilLimit(Card c) {
  aux::addLizardCheck(c);
  SummonCondition(c, aux::FossilLimit).WhileIn(LOCATION_EXTRA).Register();
}

inline bool InGraveyardOf(Card c, Player player) {
  return c.IsLocation(LOCATION_GRAVE) && c.IsControler(player);
}

}  // namespace restricted_fusions
