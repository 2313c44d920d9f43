// The opponent's monsters cannot attack face-up Warriors other than this card. When Normal
// Summoned: Special Summon a Level 4 or lower monster from the hand.
#include "card_script.h"

namespace c2460565 {

constexpr Passcode id = 2460565;

static bool shields(Effect e, Card c) {
  return c != e.GetHandler() && c.IsFaceup() && c.IsRace(RACE_WARRIOR);
}

static bool filter(Card c) { return c.IsLevelBelow(4); }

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

}  // namespace c2460565
