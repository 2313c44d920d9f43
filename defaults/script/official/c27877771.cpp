// If Normal or Special Summoned: add a card of this name from the Deck to the hand. Once per turn.
#include "card_script.h"

namespace c27877771 {

constexpr Passcode id = 27877771;

static bool filter(Card c) { return c.IsCode(id); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c27877771
