// Must be Special Summoned by banishing its materials from your Monster Zone, and cannot be Special
// Summoned in any other way. Discard 1 card to target 1 face-up Spell or Trap your opponent
// controls; destroy it.
#include "families/goat_union_dragons.h"

namespace c504700007 {

constexpr Passcode id = 504700007;

static bool faceup_spelltrap(Card c) { return c.IsFaceup() && c.IsSpellTrap(); }

static void initial_effect(Card c) {
  goat_union_dragons::AddFusionLine(c, id, {62651957, 65622692}, LOCATION_ONFIELD,
                                    faceup_spelltrap);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700007
