// When Normal Summoned: Special Summon a Level 4 or lower Normal Monster from the hand. Monsters
// you control gain 100 ATK and DEF.
#include "card_script.h"

namespace c28348939 {

constexpr Passcode id = 28348939;

static bool filter(Card c) { return c.IsLevelBelow(4) && c.IsType(TYPE_NORMAL); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, filter)))
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(100)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28348939
