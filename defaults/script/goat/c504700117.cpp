// When this face-up card on the field is returned to the Deck: Special Summon 1 Level 3 or lower
// monster from your Deck. If there is none, show your Deck.
#include "families/goat_deck_summons.h"

namespace c504700117 {

constexpr Passcode id = 504700117;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static bool spfilter(Card c) { return c.IsMonster() && c.IsLevelBelow(3); }

// Unlike the others, it summons without asking for a free Monster Zone.
static void operation(const Call& call) {
  goat::SummonOrReveal(call, Own(call.tp, LOCATION_DECK).Where(spfilter));
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_DECK)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(goat_deck_summons::SummonTarget(false, LOCATION_DECK))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700117
