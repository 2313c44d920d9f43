// When Normal Summoned: Special Summon a Level 4 monster from the hand.
#include "card_script.h"

namespace c18063928 {

constexpr Passcode id = 18063928;

static bool filter(Card c) { return c.IsLevel(4); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18063928
