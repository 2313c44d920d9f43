// If Normal or Special Summoned: add a Level 3 or lower Cyberse monster from the Deck to the hand.
// Once per turn.
#include "card_script.h"

namespace c16188701 {

constexpr Passcode id = 16188701;

static bool filter(Card c) { return c.IsLevelBelow(3) && c.IsRace(RACE_CYBERSE); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16188701
