// When you activate a Trap Card: discard 1 card; when that Trap is sent to the Graveyard, return it
// to your hand.
#include "card_script.h"

namespace c2122975 {

constexpr Passcode id = 2122975;

static bool condition(const Call& call) {
  return call.rp == call.tp && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsTrapEffect();
}

static void retop(const Call& call) {
  Card trap = call.Handler();
  if (!trap.IsHasEffect(EFFECT_NECRO_VALLEY)) Duel::SendtoHand(trap, REASON_EFFECT, call.tp);
}

static void activate(const Call& call) {
  Card trap = call.re.GetHandler();
  if (!trap.IsRelateToEffect(call.re)) return;
  Watcher(call.Handler(), EVENT_TO_GRAVE)
      .SetOperation(retop)
      .SetReset(RESET_EVENT | RESETS_STANDARD_EXC_GRAVE)
      .RegisterOn(trap);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCondition(condition)
      .SetCost(Cost::DiscardOther())
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2122975
