// Shuffle this card into the Deck instead of sending it to the Graveyard.
#include "card_script.h"

namespace c22610082 {

constexpr Passcode id = 22610082;

// Marks that this activation's own cost ran, which the target step needs.
static bool cost(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (call.e.GetLabel() == 0) return false;
    call.e.SetLabel(0);
    return call.Handler().IsAbleToDeck();
  }
  call.e.SetLabel(0);
  return step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
}

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  c.CancelToGrave();
  Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TODECK)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22610082
