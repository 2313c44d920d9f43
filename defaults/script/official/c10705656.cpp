// If Normal or Special Summoned: Special Summon a Cyberse monster from the hand in Defense
// Position. Once per turn.
#include "card_script.h"

namespace c10705656 {

constexpr Passcode id = 10705656;

static bool filter(Card c) { return c.IsRace(RACE_CYBERSE); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, filter), {.position = POS_FACEUP_DEFENSE}))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10705656
