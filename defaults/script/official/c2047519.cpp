// When your opponent Normal or Flip Summons a monster: Special Summon 1 Level 4 or lower DARK
// monster from your hand.
#include "card_script.h"

namespace c2047519 {

constexpr Passcode id = 2047519;

static bool condition(const Call& call) { return call.ep != call.tp; }

static bool spfilter(Card c) { return c.IsLevelBelow(4) && c.IsAttribute(ATTRIBUTE_DARK); }

static void initial_effect(Card c) {
  for (EventCode event : {EVENT_SUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS}) {
    Activation(c, event)
        .SetCondition(condition)
        .Does(action::Summon(Yours(LOCATION_HAND, spfilter)))
        .Register();
  }
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2047519
