// When this card is sent from the hand to the Graveyard: shuffle it into the Deck.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c28143906 {

constexpr Passcode id = 28143906;

static bool condition(const Call& call) {
  return call.Handler().GetPreviousLocation() == LOCATION_HAND;
}

static void operation(const Call& call) { graveyard_arrivals::ShuffleSelf(call); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition(condition)
      .SetTarget(graveyard_arrivals::ShuffleSelfTarget)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28143906
