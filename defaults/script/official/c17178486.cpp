// If the players' Life Points differ by 8000 or more: both players' Life Points become 3000.
#include "card_script.h"

namespace c17178486 {

constexpr Passcode id = 17178486;

static bool condition(const Call& call) {
  int lead = Duel::GetLP(call.tp) - Duel::GetLP(call.Opponent());
  return lead >= 8000 || lead <= -8000;
}

static void activate(const Call& call) {
  Duel::SetLP(call.tp, 3000);
  Duel::SetLP(call.Opponent(), 3000);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17178486
