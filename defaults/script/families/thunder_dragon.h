// What the Thunder Dragon cards share: the archetype test, and the trigger of a monster that is
// banished or sent from the field to the Graveyard.
#pragma once

#include "card_script.h"

namespace thunder_dragon {

inline bool Is(Card c) { return c.IsSetCard(SET_THUNDER_DRAGON); }
inline bool IsThunder(Card c) { return c.IsRace(RACE_THUNDER) && c.IsMonster(); }

// "If this card is banished, or sent from the field to the Graveyard": the trigger answers its
// banishment, and a clone of it being sent from the field to the Graveyard.
inline void RegisterLeaveTriggers(Effect trigger) {
  trigger.AddProperty(EFFECT_FLAG_DELAY).Register();
  trigger.Clone()
      .SetCode(EVENT_TO_GRAVE)
      .SetCondition(
          [](const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); })
      .Register();
}

}  // namespace thunder_dragon
