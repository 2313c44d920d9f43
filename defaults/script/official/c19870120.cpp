// You cannot Special Summon from the Extra Deck. Tribute Summoned monsters you control cannot be
// targeted or destroyed by card effects.
#include "card_script.h"

namespace c19870120 {

constexpr Passcode id = 19870120;

static bool from_extra(Effect, Card c) { return c.IsLocation(LOCATION_EXTRA); }

static bool tributed(Effect, Card c) { return c.IsTributeSummoned(); }

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(from_extra)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(tributed)
      .SetValue(1)
      .Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(tributed)
      .SetValue(1)
      .Register();

  aux::addContinuousLizardCheck(c, LOCATION_SZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19870120
