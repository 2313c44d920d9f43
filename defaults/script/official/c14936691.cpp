// Cannot be Special Summoned. Once per turn: you can target 1 face-up Worm Reptile you control;
// change it to face-down Defense Position.
#include "families/worm.h"

namespace c14936691 {

constexpr Passcode id = 14936691;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::TurnTargetFacedown(Yours(LOCATION_MZONE, worm::IsReptile)))
      .SetCountLimit(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WORM}}; }

}  // namespace c14936691
