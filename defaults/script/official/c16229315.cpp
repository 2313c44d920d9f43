// Pay 3000 Life Points: send 1 card from your Extra Deck to the Graveyard.
#include "card_script.h"

namespace c16229315 {

constexpr Passcode id = 16229315;

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::PayLP(3000))
      .Does(action::SendToGrave(Yours(LOCATION_EXTRA)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16229315
