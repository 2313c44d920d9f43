// Add 1 Field Spell from your Deck to your hand. If there is none, show your Deck.
#include "families/goat.h"

namespace c504700121 {

constexpr Passcode id = 504700121;

static bool thfilter(Card c) { return c.IsType(TYPE_FIELD); }

static void initial_effect(Card c) {
  Activation(c).Does(goat::Search(Yours(LOCATION_DECK, thfilter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700121
