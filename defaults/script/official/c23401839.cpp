// When Normal or Flip Summoned: add a Ritual Monster from the Deck to the hand.
#include "card_script.h"

namespace c23401839 {

constexpr Passcode id = 23401839;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, &Card::IsRitualMonster)))
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23401839
