// If this face-down card you control is destroyed by your opponent's card effect and sent to the
// Graveyard: shuffle it into the Deck, then draw 1 card.
#include "card_script.h"
#include "families/graveyard_arrivals.h"

namespace c10489311 {

constexpr Passcode id = 10489311;

static bool condition(const Call& call) {
  return (call.r & REASON_DESTROY) && (call.r & REASON_EFFECT) &&
         graveyard_arrivals::FacedownMovedByOpponent(call);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void operation(const Call& call) {
  if (graveyard_arrivals::ShuffleSelf(call) == 0 || !call.Handler().IsLocation(LOCATION_DECK)) {
    return;
  }
  Duel::ShuffleDeck(call.tp);
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10489311
