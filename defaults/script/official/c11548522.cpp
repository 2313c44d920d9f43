// When this card is sent to the Graveyard: shuffle it into the Deck.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c11548522 {

constexpr Passcode id = 11548522;

static void operation(const Call& call) { graveyard_arrivals::ShuffleSelf(call); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetTarget(graveyard_arrivals::ShuffleSelfTarget)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11548522
