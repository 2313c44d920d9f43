// When this card is destroyed by battle and sent to the Graveyard: you can Special Summon 1 Wyrm
// with 1500 or less DEF from your Deck.
#include "card_script.h"

namespace c24218047 {

constexpr Passcode id = 24218047;

static bool filter(Card c) { return c.IsRace(RACE_WYRM) && c.IsDefenseBelow(1500); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::Summon(Yours(LOCATION_DECK, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24218047
