// Gain 400 Life Points.
#include "card_script.h"

namespace c20871001 {

// Load exposes initial_effect, which registers one activation built wholly from the shared Recover
// action.
constexpr Passcode id = 20871001;

static void initial_effect(Card c) { Activation(c).Does(action::Recover(400)).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20871001
