// Add 1 copy of the named Fusion Spell from your Deck to your hand. If there is none, show your
// Deck.
#include "families/goat.h"

namespace c504700047 {

constexpr Passcode id = 504700047;

static bool thfilter(Card c) { return c.IsCode(CARD_POLYMERIZATION); }

static void initial_effect(Card c) {
  Activation(c).Does(goat::Search(Yours(LOCATION_DECK, thfilter))).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_POLYMERIZATION}};
}

}  // namespace c504700047
