// When Normal Summoned: Special Summon a Level 3 monster from the hand.
#include "card_script.h"

namespace c20474741 {

constexpr Passcode id = 20474741;

static bool filter(Card c) { return c.IsLevel(3); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20474741
