// A Pendulum monster without effects.
#include "card_script.h"

namespace c19474136 {

constexpr Passcode id = 19474136;

static void initial_effect(Card c) { Pendulum::AddProcedure(c); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19474136
