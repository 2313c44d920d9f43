// Add 1 Elemental HERO monster from your Deck to your hand.
#include "families/hero.h"

namespace c213326 {

constexpr Passcode id = 213326;

static void initial_effect(Card c) {
  Activation(c)
      .Does(action::Search(
          Yours(LOCATION_DECK,
                [](Card card) { return card.IsMonster() && card.IsSetCard(SET_ELEMENTAL_HERO); }),
          action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c213326
