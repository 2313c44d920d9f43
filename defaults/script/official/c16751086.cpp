// If this card is destroyed: send the top 3 cards of your opponent's Deck to the Graveyard.
#include "card_script.h"

namespace c16751086 {

constexpr Passcode id = 16751086;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_DECKDES, Amount(call.Opponent(), 3));
}

static void operation(const Call& call) { Duel::DiscardDeck(call.Opponent(), 3, REASON_EFFECT); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16751086
