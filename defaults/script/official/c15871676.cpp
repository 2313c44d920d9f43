// If this card is Normal Summoned: you can Special Summon 1 Level 3 Constellar monster from your
// hand.
#include "card_script.h"
#include "families/constellar.h"

namespace c15871676 {

constexpr Passcode id = 15871676;

static bool level3(Card c) { return c.IsLevel(3); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(constellar::OthersWhenAsking(LOCATION_HAND, level3), {},
                           action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CONSTELLAR}};
}

}  // namespace c15871676
