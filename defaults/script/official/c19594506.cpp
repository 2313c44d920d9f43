// You can discard this card to the Graveyard: add 1 42015635 from your Deck or Graveyard to your
// hand.
#include "card_script.h"

namespace c19594506 {

constexpr Passcode id = 19594506;
constexpr Passcode kSought = 42015635;

// The probe and the resolution both build this query afresh, so they hold cards to the same rule,
// and a copy that has left the Deck and Graveyard in between no longer matches.
static Query sought(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsCode(kSought) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sought(call));
  // Nothing is picked or targeted yet: this announces one card from either place, and the choice
  // waits for the operation.
  return step::Declare(call, CATEGORY_TOHAND,
                       CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
}

static void operation(const Call& call) {
  step::AddToHand(call.tp, step::GraveGuarded(call, sought(call)));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCost(Cost::SelfDiscardToGrave)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSought}}; }

}  // namespace c19594506
