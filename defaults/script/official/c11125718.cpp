// Inflicts piercing battle damage.
#include "card_script.h"

namespace c11125718 {

constexpr Passcode id = 11125718;

static void initial_effect(Card c) { SingleEffect(c, EFFECT_PIERCE).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11125718
