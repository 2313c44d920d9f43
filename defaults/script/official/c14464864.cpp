// Add 1 Nordic monster from your Deck to your hand.
#include "families/nordic.h"

namespace c14464864 {

constexpr Passcode id = 14464864;

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .Does(action::Search(Yours(LOCATION_DECK, nordic::IsMonster), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NORDIC}};
}

}  // namespace c14464864
