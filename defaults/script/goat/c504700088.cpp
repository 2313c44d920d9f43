// Each time a monster is Normal or Flip Summoned: you gain 500 Life Points.
#include "card_script.h"

namespace c504700088 {

constexpr Passcode id = 504700088;

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Recover(500))
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700088
