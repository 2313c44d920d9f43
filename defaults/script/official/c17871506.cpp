// Gemini. Once summoned a second time: your other Red-Eyes monsters cannot be destroyed by battle
// or by card effects.
#include "families/red_eyes.h"

namespace c17871506 {

constexpr Passcode id = 17871506;

static bool shielded(Effect e, Card m) { return red_eyes::Is(m) && m != e.GetHandler(); }

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(Gemini::EffectStatusCondition)
      .SetTarget(shielded)
      .SetValue(1)
      .RegisterWithClones({EFFECT_INDESTRUCTABLE_EFFECT});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RED_EYES}};
}

}  // namespace c17871506
