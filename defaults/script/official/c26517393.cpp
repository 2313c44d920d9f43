// If Normal Summoned: add a Flip monster from the Deck to the hand.
#include "card_script.h"

namespace c26517393 {

constexpr Passcode id = 26517393;

static bool filter(Card c) { return c.IsType(TYPE_FLIP); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26517393
