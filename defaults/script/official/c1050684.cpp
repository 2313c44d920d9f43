// Add 1 Scrap Tuner from your Deck to your hand.
#include "card_script.h"

namespace c1050684 {

constexpr Passcode id = 1050684;

static bool tuner(Card c) { return c.IsSetCard(SET_SCRAP) && c.IsType(TYPE_TUNER); }

static void initial_effect(Card c) {
  Activation(c).Does(action::Search(Yours(LOCATION_DECK, tuner))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SCRAP}}; }

}  // namespace c1050684
