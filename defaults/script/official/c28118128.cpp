// FLIP: Special Summon 1 Level 2 Beast of another name from your Deck.
#include "card_script.h"

namespace c28118128 {

constexpr Passcode id = 28118128;

static bool filter(Card c) { return c.IsRace(RACE_BEAST) && c.IsLevel(2) && !c.IsCode(id); }

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Forced(action::Summon(Yours(LOCATION_DECK, filter))))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28118128
