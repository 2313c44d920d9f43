// If this card you control is destroyed by your opponent's card and sent to the Graveyard: shuffle
// it into the Deck. When this card is Normal Summoned: you can Special Summon 1 Madolche card from
// your hand.
#include "families/madolche.h"

namespace c12980373 {

constexpr Passcode id = 12980373;

static void initial_effect(Card c) {
  madolche::AddReturnRule(c, id);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_HAND, madolche::Is), {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MADOLCHE}};
}

}  // namespace c12980373
