// Cannot be Special Summoned from the Graveyard or banishment unless it was properly summoned
// first.
#include "families/harpie.h"

namespace c12206212 {

constexpr Passcode id = 12206212;

static void initial_effect(Card c) { c.EnableReviveLimit(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12206212
