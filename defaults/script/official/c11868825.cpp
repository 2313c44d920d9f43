// Gain 600 Life Points.
#include "card_script.h"

namespace c11868825 {

// Registers one activation effect and leaves its whole resolution, a gain of 600, to a shared
// action.
constexpr Passcode id = 11868825;

static void initial_effect(Card c) { Activation(c).Does(action::Recover(600)).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11868825
