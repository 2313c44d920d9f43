// What the Genex cards share: the search that a Genex monster makes when it is summoned, and the
// Tuner that the family's Synchro monster names.
#pragma once

#include "card_script.h"

namespace genex {

inline constexpr Passcode kTuner = 68505803;

inline bool Is(Card c) { return c.IsSetCard(SET_GENEX); }

// "If this card is summoned: you can add 1 card that passes the filter from your Deck to your
// hand."
inline Effect AddSummonSearch(Card c, Passcode id, EventCode event, Filter found,
                              EffectFlag property = EFFECT_FLAG_NONE) {
  return OptionalTrigger(c, event)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, std::move(found))))
      .AddProperty(property)
      .Register();
}

}  // namespace genex
