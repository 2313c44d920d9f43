// If the opponent has 2 or more cards in their Spell & Trap Zones, you can Special Summon this card
// from your hand.
#include "card_script.h"

namespace c24326617 {

constexpr Passcode id = 24326617;

static bool filter(Card c) { return c.GetSequence() < 5; }

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, when::Exists(Theirs(LOCATION_SZONE, filter), 2)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24326617
