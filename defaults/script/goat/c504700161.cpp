// Must be Special Summoned by banishing its materials from your Monster Zone, and cannot be Special
// Summoned in any other way. Discard 1 card to target 1 card your opponent controls; destroy it.
#include "families/goat_union_dragons.h"

namespace c504700161 {

constexpr Passcode id = 504700161;

static void initial_effect(Card c) {
  goat_union_dragons::AddFusionLine(c, id, {62651957, 65622692, 64500000}, LOCATION_ONFIELD, {});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700161
