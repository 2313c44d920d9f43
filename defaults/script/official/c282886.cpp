// If this card destroys your opponent's monster by battle and sends it to the Graveyard: you can
// discard 1 WATER monster; Special Summon 1 Mermail monster from your Deck in Defense Position. You
// can use this effect of this card's name only once per turn.
#include "families/mermail.h"

namespace c282886 {

constexpr Passcode id = 282886;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_DECK, mermail::Is), {.position = POS_FACEUP_DEFENSE},
                           action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .SetCondition(aux::bdogcon)
      .SetCost(mermail::DiscardWater(1))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MERMAIL}};
}

}  // namespace c282886
