// Must be Special Summoned by banishing its materials from your Monster Zone, and cannot be Special
// Summoned in any other way. Discard 1 card to target 1 face-down card in your opponent's Spell &
// Trap Zone; destroy it.
#include "families/goat_union_dragons.h"

namespace c504700177 {

constexpr Passcode id = 504700177;

static bool facedown(Card c) { return c.IsFacedown(); }

static void initial_effect(Card c) {
  goat_union_dragons::AddFusionLine(c, id, {62651957, 64500000}, LOCATION_SZONE, facedown);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700177
