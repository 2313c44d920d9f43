// Discard 1 card: for the rest of this turn, you take no damage that your opponent causes.
#include "card_script.h"

namespace c504700153 {

constexpr Passcode id = 504700153;

static int from_opponent(Effect e, Effect, int amount, Reason, Player rp) {
  return rp != e.GetHandlerPlayer() ? 0 : amount;
}

static void activate(const Call& call) {
  step::LockPlayer(call, EFFECT_CHANGE_DAMAGE).SetValue(from_opponent);
}

static void initial_effect(Card c) {
  Activation(c).SetCost(Cost::DiscardOther()).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700153
