// Add 1 Hieratic monster from your Deck to your hand.
#include "families/hieratic.h"

namespace c25377819 {

constexpr Passcode id = 25377819;

static void initial_effect(Card c) {
  Activation(c)
      .Does(action::Search(Yours(LOCATION_DECK, hieratic::IsMonster), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HIERATIC}};
}

}  // namespace c25377819
