// This card gains 300 ATK for each Lightsworn monster with a different name in your Graveyard.
// Once per turn, during your End Phase: send the top 2 cards of your Deck to the Graveyard.
#include "families/lightsworn.h"

namespace c2420921 {

constexpr Passcode id = 2420921;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(lightsworn::GraveNamesBonus)
      .Register();
  lightsworn::AddEndPhaseMill(c, aux::Stringid(id, 0), 2);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c2420921
