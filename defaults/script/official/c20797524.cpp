// When this card is destroyed by battle and sent to the Graveyard: you can Special Summon 1 of the
// monster that it names from your hand or Deck.
#include "card_script.h"

namespace c20797524 {

constexpr Passcode id = 20797524;
constexpr Passcode kRecruit = 83392426;

static bool filter(Card c) { return c.IsCode(kRecruit); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::Summon(Yours(LOCATION_HAND | LOCATION_DECK, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kRecruit}}; }

}  // namespace c20797524
