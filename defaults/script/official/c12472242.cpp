// Can attack directly.
#include "card_script.h"

namespace c12472242 {

constexpr Passcode id = 12472242;

// No condition, reset or count limit is set here, so this script never withdraws the permission.
static void initial_effect(Card c) { SingleEffect(c, EFFECT_DIRECT_ATTACK).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12472242
