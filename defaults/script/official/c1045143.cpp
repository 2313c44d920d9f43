// If this card is Normal or Flip Summoned: you can Special Summon 1 Geargia monster from your hand
// or Graveyard in Defense Position.
#include "card_script.h"
#include "families/geargia.h"

namespace c1045143 {

constexpr Passcode id = 1045143;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_GRAVE | LOCATION_HAND, geargia::IsMember),
                           {.position = POS_FACEUP_DEFENSE}))
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GEARGIA}};
}

}  // namespace c1045143
