// Add 1 card of the archetype from your Deck to your hand. If there is none, show your Deck.
#include "families/goat.h"

namespace c504700156 {

constexpr Passcode id = 504700156;
constexpr Archetype kArchetype{0x62};

static bool thfilter(Card c) { return c.IsSetCard(kArchetype); }

static void initial_effect(Card c) {
  Activation(c).Does(goat::Search(Yours(LOCATION_DECK, thfilter))).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {kArchetype}};
}

}  // namespace c504700156
