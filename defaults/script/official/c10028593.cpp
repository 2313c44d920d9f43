// If this face-up card leaves the field, except to the Deck: Special Summon 1 monster of this
// card's name from your Deck.
#include "card_script.h"

namespace c10028593 {

constexpr Passcode id = 10028593;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && !c.IsLocation(LOCATION_DECK);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void operation(const Call& call) {
  step::SummonOne(call, Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsCode(id); }));
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c10028593
