// What the Ignister cards share: the search that a monster makes when it is Normal or Special
// Summoned.
#pragma once

#include "card_script.h"

namespace ignister {

inline bool Is(Card c) { return c.IsSetCard(SET_IGNISTER); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && Is(c) && c.IsMonster(); }

// If this card is Normal or Special Summoned: add 1 card that passes the filter from the Deck to
// the hand. The two summons share one use a turn.
inline Effect AddSummonSearch(Card c, Passcode id, Filter searched) {
  return OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, std::move(searched))))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

}  // namespace ignister
