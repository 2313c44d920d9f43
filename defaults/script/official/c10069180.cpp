// When your opponent activates a Continuous Spell Card: negate the activation, and destroy it.
#include "card_script.h"

namespace c10069180 {

constexpr Passcode id = 10069180;

static bool condition(const Call& call) {
  return call.rp != call.tp && call.re.GetActiveType() == (TYPE_SPELL | TYPE_CONTINUOUS) &&
         aux::CanNegateCard(call);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING).SetCondition(condition).Does(action::NegateAndDestroy()).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10069180
