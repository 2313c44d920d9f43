// When a monster effect that triggers on a Special Summon is activated: negate the activation, and
// destroy that monster.
#include "card_script.h"

namespace c10651797 {

constexpr Passcode id = 10651797;

static bool condition(const Call& call) {
  return call.re.GetCode() == EVENT_SPSUMMON_SUCCESS && aux::CanNegateMonsterEffect(call);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING).SetCondition(condition).Does(action::NegateAndDestroy()).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10651797
