// Cards cannot be sent from either Deck to the Graveyard.
#include "card_script.h"

namespace c1596508 {

constexpr Passcode id = 1596508;

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_TO_GRAVE)
      .SetTargetRange(LOCATION_DECK, LOCATION_DECK)
      .Register();
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_DISCARD_DECK, Side::Both).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1596508
