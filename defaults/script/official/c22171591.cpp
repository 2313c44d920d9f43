// When this card is destroyed by battle and sent to the Graveyard: you can pay 800 LP; add 1
// Psychic from your Deck to your hand.
#include "card_script.h"

namespace c22171591 {

constexpr Passcode id = 22171591;

static bool filter(Card c) { return c.IsRace(RACE_PSYCHIC); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .SetCost(Cost::PayLP(800))
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22171591
