// When Special Summoned: Special Summon a monster of this name from the hand.
#include "card_script.h"

namespace c29116732 {

constexpr Passcode id = 29116732;

static bool filter(Card c) { return c.IsCode(id); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c29116732
