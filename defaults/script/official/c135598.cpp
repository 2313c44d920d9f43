// When this card is destroyed by battle and sent to the Graveyard: you can add 1 Level 3 or lower
// Beast from your Deck to your hand.
#include "card_script.h"

namespace c135598 {

constexpr Passcode id = 135598;

static bool filter(Card c) { return c.IsRace(RACE_BEAST) && c.IsLevelBelow(3); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c135598
