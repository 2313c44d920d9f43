// If this card is Normal or Special Summoned: you can add 1 Constellar monster from your Deck to
// your hand.
#include "card_script.h"
#include "families/constellar.h"

namespace c14759024 {

constexpr Passcode id = 14759024;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(constellar::OthersWhenAsking(LOCATION_DECK, {}),
                           action::Chosen::kForNoPlayer))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CONSTELLAR}};
}

}  // namespace c14759024
