// Add 1 Resonator monster from your Deck to your hand.
#include "families/resonator.h"

namespace c23008320 {

constexpr Passcode id = 23008320;

static void initial_effect(Card c) {
  Activation(c).Does(action::Search(Yours(LOCATION_DECK, resonator::IsMonster))).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RESONATOR}};
}

}  // namespace c23008320
