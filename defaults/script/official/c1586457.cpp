// You can Special Summon this card from your hand by sending 1 other Machine from your hand to the
// Graveyard.
#include "card_script.h"

namespace c1586457 {

constexpr Passcode id = 1586457;

static bool spfilter(Card c) { return c.IsRace(RACE_MACHINE); }

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::ToGrave(Yours(LOCATION_HAND, spfilter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1586457
