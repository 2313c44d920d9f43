// When your opponent activates a Trap Card during the Battle Phase: negate the activation, and
// destroy it.
#include "card_script.h"

namespace c19252988 {

constexpr Passcode id = 19252988;

static bool condition(const Call& call) {
  return Duel::IsBattlePhase() && call.rp == call.Opponent() && aux::CanNegateTrapCard(call);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCondition(condition)
      .Does(action::NegateAndDestroy())
      .SetTarget(step::DeclareNegateAndDestroyAnyway)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19252988
