// If this card is Normal, Flip or Special Summoned: you can send 1 DARK monster from your Deck to
// the Graveyard.
#include "card_script.h"

namespace c28985331 {

constexpr Passcode id = 28985331;

static bool tgfilter(Card c) { return c.IsAttribute(ATTRIBUTE_DARK) && c.IsMonster(); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, tgfilter)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28985331
