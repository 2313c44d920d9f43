// Can attack twice in each Battle Phase.
#include "card_script.h"

namespace c21015833 {

constexpr Passcode id = 21015833;

static void initial_effect(Card c) { SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21015833
