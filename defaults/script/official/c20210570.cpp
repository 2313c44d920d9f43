// Once per turn: target 1 Field Spell in your Graveyard; shuffle it into the Deck.
#include "card_script.h"

namespace c20210570 {

constexpr Passcode id = 20210570;

static bool tdfilter(Card c) { return c.IsType(TYPE_FIELD); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::ShuffleTargetIntoDeck(Yours(LOCATION_GRAVE, tdfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20210570
