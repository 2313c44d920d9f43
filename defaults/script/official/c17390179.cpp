// A Pendulum monster without effects.
#include "card_script.h"

namespace c17390179 {

constexpr Passcode id = 17390179;

static void initial_effect(Card c) { Pendulum::AddProcedure(c); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17390179
