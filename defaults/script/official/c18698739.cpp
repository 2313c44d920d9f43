// You can send this card from your hand to the Graveyard: add 1 44682448 from your Deck to your
// hand. You can use this effect of this card's name only once per turn.
#include "families/hand_ignitions.h"

namespace c18698739 {

constexpr Passcode id = 18698739;
constexpr Passcode kSought = 44682448;

static bool sought(Card c) { return c.IsCode(kSought); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfToGrave)
      .Does(hand_ignitions::SearchFirst(sought))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSought}}; }

}  // namespace c18698739
