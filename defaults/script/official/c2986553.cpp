// The opponent's monsters cannot attack face-up Plants. When Normal Summoned: Special Summon a
// Level 4 or lower Plant from the hand.
#include "card_script.h"

namespace c2986553 {

constexpr Passcode id = 2986553;

static bool shields(Effect, Card c) { return c.IsFaceup() && c.IsRace(RACE_PLANT); }
static bool filter(Card c) { return c.IsLevelBelow(4) && c.IsRace(RACE_PLANT); }

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(shields)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2986553
