// Add 1 Level 4 or lower Warrior from your Deck to your hand. If there is none, show your Deck.
#include "families/goat.h"

namespace c504700055 {

constexpr Passcode id = 504700055;

static bool thfilter(Card c) { return c.IsLevelBelow(4) && c.IsRace(RACE_WARRIOR); }

static void initial_effect(Card c) {
  Activation(c).Does(goat::Search(Yours(LOCATION_DECK, thfilter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700055
