// Can attack directly.
#include "card_script.h"

namespace c21347810 {

// One single-card effect carries everything here, with no condition, cost or reset attached.
constexpr Passcode id = 21347810;

static void initial_effect(Card c) { SingleEffect(c, EFFECT_DIRECT_ATTACK).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21347810
