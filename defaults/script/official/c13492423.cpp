// If this card is Normal or Flip Summoned: you can Special Summon 1 monster with this card's name
// from your hand or Deck.
#include "families/photon.h"

namespace c13492423 {

constexpr Passcode id = 13492423;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(
          action::Summon(Yours(LOCATION_DECK | LOCATION_HAND, [](Card t) { return t.IsCode(id); })))
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c13492423
