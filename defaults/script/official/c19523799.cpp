// Inflict 800 damage to the opponent.
#include "card_script.h"

namespace c19523799 {

constexpr Passcode id = 19523799;

static void initial_effect(Card c) { Activation(c).Does(action::DamageOpponent(800)).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19523799
