// Can attack directly.
#include "card_script.h"

namespace c2792265 {

// Registers one effect on the card itself, with no condition, cost or reset.
constexpr Passcode id = 2792265;

static void initial_effect(Card c) { SingleEffect(c, EFFECT_DIRECT_ATTACK).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2792265
