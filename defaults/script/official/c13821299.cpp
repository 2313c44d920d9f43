// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand by sending 1 face-up
// Trap the opponent controls to the Graveyard.
#include "card_script.h"

namespace c13821299 {

constexpr Passcode id = 13821299;

static bool spfilter(Card c) { return c.IsFaceup() && c.IsTrap(); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();
  Price trap = price::ToGrave(Theirs(LOCATION_ONFIELD, spfilter));
  PaidProcedure(c, LOCATION_HAND, trap.If(when::HasRoom)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13821299
