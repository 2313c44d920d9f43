// Add 1 card of this name from your Deck to your hand. If there is none, show your Deck. You can
// activate only 1 card of this name per turn.
#include "families/goat.h"

namespace c504700011 {

constexpr Passcode id = 504700011;
constexpr Passcode kName = 7512044;

static bool thfilter(Card c) { return c.IsCode(kName); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, kName, EFFECT_COUNT_CODE_OATH)
      .Does(goat::Search(Yours(LOCATION_DECK, thfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700011
