// If this card you control is destroyed by your opponent's card and sent to the Graveyard: shuffle
// it into the Deck. When this card is Normal or Flip Summoned: you can add 1 Madolche monster from
// your Deck to your hand.
#include "families/madolche.h"

namespace c11868731 {

constexpr Passcode id = 11868731;

static void initial_effect(Card c) {
  madolche::AddReturnRule(c, id);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, madolche::IsMonster)))
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MADOLCHE}};
}

}  // namespace c11868731
