// A Pendulum monster without effects.
#include "card_script.h"

namespace c28363749 {

constexpr Passcode id = 28363749;

static void initial_effect(Card c) { Pendulum::AddProcedure(c); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28363749
