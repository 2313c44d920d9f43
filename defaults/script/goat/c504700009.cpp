// Add 1 copy of the named monster from your Deck or Graveyard to your hand. If there is none, show
// your Deck.
#include "families/goat.h"

namespace c504700009 {

constexpr Passcode id = 504700009;

static bool thfilter(Card c) { return c.IsCode(CARD_BUSTER_BLADER); }

static void initial_effect(Card c) {
  Activation(c)
      .Does(goat::Search(Yours(LOCATION_DECK | LOCATION_GRAVE, aux::NecroValleyFilter(thfilter))))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_BUSTER_BLADER}};
}

}  // namespace c504700009
