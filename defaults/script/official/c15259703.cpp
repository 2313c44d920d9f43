// Activate by paying 1000 Life Points. It stays on the field, where the Toon monsters look for it.
#include "families/toon.h"

namespace c15259703 {

constexpr Passcode id = 15259703;

static void initial_effect(Card c) { Activation(c).SetCost(Cost::PayLP(1000)).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15259703
