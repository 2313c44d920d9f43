// Activate only while you have 9000 or more LP. Pay 2000 LP: draw 2 cards.
#include "card_script.h"

namespace c11830996 {

constexpr Passcode id = 11830996;

static bool condition(const Call& call) { return Duel::GetLP(call.tp) >= 9000; }

static bool cost(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::PayLPCost(call.tp, 2000);
  return true;
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetCost(cost).Does(action::Draw(2)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11830996
