// If this card is Normal Summoned: you can Special Summon 1 Constellar monster from your hand in
// Defense Position.
#include "card_script.h"
#include "families/constellar.h"

namespace c16906241 {

constexpr Passcode id = 16906241;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(constellar::OthersWhenAsking(LOCATION_HAND, {}),
                           {.position = POS_FACEUP_DEFENSE}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CONSTELLAR}};
}

}  // namespace c16906241
