// Add 1 CARD_POLYMERIZATION from your Deck to your hand.
#include "card_script.h"
#include "families/fusion_support.h"

namespace c26902560 {

constexpr Passcode id = 26902560;

static void initial_effect(Card c) {
  Activation(c)
      .Does(action::Search(Yours(LOCATION_DECK, fusion_support::IsBasicSpell),
                           action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_POLYMERIZATION}};
}

}  // namespace c26902560
