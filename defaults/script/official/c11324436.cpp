// If this card is discarded from your hand by your opponent's card effect: draw 2 cards.
#include "card_script.h"

namespace c11324436 {

constexpr Passcode id = 11324436;

static bool condition(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND) && (call.r & REASON_DISCARD) &&
         (call.r & REASON_EFFECT) && call.rp == call.Opponent();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::Forced(action::Draw(2)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11324436
