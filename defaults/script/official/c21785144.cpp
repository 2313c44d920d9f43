// This card gains 300 ATK and DEF for each Lightsworn monster with a different name in your
// Graveyard. If this card attacks a Defense Position monster, inflict piercing battle damage. Once
// per turn, during your End Phase: send the top 3 cards of your Deck to the Graveyard.
#include "families/lightsworn.h"

namespace c21785144 {

constexpr Passcode id = 21785144;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(lightsworn::GraveNamesBonus)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
  SingleEffect(c, EFFECT_PIERCE).Register();
  lightsworn::AddEndPhaseMill(c, aux::Stringid(id, 0), 3);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c21785144
