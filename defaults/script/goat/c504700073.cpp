// When this card is destroyed by battle and sent to the Graveyard: you can add 1 copy of the named
// monster from your Deck to your hand. If there is none, show your Deck.
#include "families/goat_battle_recruiters.h"

namespace c504700073 {

constexpr Passcode id = 504700073;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
}

static bool thfilter(Card c) { return c.IsCode(CARD_HARPIE_LADY); }

static void operation(const Call& call) {
  goat::AddToHandOrReveal(Own(call.tp, LOCATION_DECK).Where(thfilter));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCondition(goat_battle_recruiters::InGrave(/*by_battle=*/true))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_HARPIE_LADY}};
}

}  // namespace c504700073
