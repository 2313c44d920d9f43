// What the Link Monsters of no archetype share.
#pragma once

#include "card_script.h"

namespace link_monsters {

// A condition: the effect's card was Link Summoned.
inline bool WasLinkSummoned(Effect e) { return e.GetHandler().IsLinkSummoned(); }

// "If this card is Link Summoned: you can...", not yet registered.
inline Effect LinkSummonTrigger(Card c) {
  return OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(WasLinkSummoned);
}

// "Cannot be used as Link Material", not yet registered.
inline Effect MaterialBan(Card c) {
  return SingleEffect(c, EFFECT_CANNOT_BE_LINK_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1);
}

}  // namespace link_monsters
