// If this card battles a monster in an Extra Monster Zone, it gains 800 ATK and DEF during the
// Damage Step only.
#include "card_script.h"

namespace c18000338 {

constexpr Passcode id = 18000338;

// The monster it battles back in its zone as a new card, which the battle still names, is no longer
// battled.
static bool condition(Effect e) {
  Card c = e.GetHandler();
  Card bc = c.GetBattleTarget();
  return Duel::IsDamageStep() && c.IsRelateToBattle() && bc && bc.IsRelateToBattle() &&
         bc.IsInExtraMZone();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(condition)
      .SetValue(800)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18000338
