// When this card destroys an opponent's monster by battle: draw 1 card, then place 1 card from your
// hand on the bottom of the Deck.
#include "families/goat_victors.h"

namespace c504700076 {

constexpr Passcode id = 504700076;

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_DRAW, Amount(call.tp, 1));
}

static void operation(const Call& call) {
  if (Duel::Draw(call.tp, 1, REASON_EFFECT) == 0) return;
  Card returned = step::SelectOne(call.tp, HINTMSG_TODECK, Own(call.tp, LOCATION_HAND));
  Duel::SendtoDeck(returned, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW | CATEGORY_TODECK)
      .SetCondition(goat_victors::DestroyedOpposingMonster)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700076
