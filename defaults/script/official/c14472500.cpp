// When this card is destroyed by battle and sent to the Graveyard: you can add 1 Insect with 1500
// or less ATK from your Deck to your hand.
#include "card_script.h"

namespace c14472500 {

constexpr Passcode id = 14472500;

static bool filter(Card c) { return c.IsRace(RACE_INSECT) && c.IsAttackBelow(1500); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14472500
