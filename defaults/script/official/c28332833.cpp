// When this card is destroyed by battle and sent to the Graveyard: you can add 1 monster with 200
// DEF from your Deck to your hand.
#include "card_script.h"

namespace c28332833 {

constexpr Passcode id = 28332833;

static bool filter(Card c) { return c.GetDefense() == 200; }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28332833
