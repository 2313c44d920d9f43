// When this card is destroyed by battle: send 2 WATER monsters from your Deck to the Graveyard.
#include "card_script.h"

namespace c27655513 {

constexpr Passcode id = 27655513;

static bool condition(const Call& call) { return call.Handler().IsReason(REASON_BATTLE); }

// Names the two cards without looking at the Deck, so a Deck with too few WATER monsters is dealt
// with only in operation.
static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_TOGRAVE, CardsFrom(2, call.tp, LOCATION_DECK));
}

static bool filter(Card c) { return c.IsAttribute(ATTRIBUTE_WATER) && c.IsAbleToGrave(); }

static void operation(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where(filter));
  // All or nothing: with a single match left in the Deck, nothing is sent, not even that one.
  // Leaving here also means the selection below is offered at least the 2 cards it asks for.
  if (monsters.size() < 2) return;
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, monsters, 2), REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27655513
