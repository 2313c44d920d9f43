// If this card attacks directly, it gains 500 ATK during the Damage Step only.
#include "card_script.h"

namespace c11460577 {

constexpr Passcode id = 11460577;

// Back on the field after it left, it is a new card and no attacker, though the battle still names
// it.
static bool condition(Effect e) {
  return Duel::IsDamageStep() && step::BattlingAttacker() == e.GetHandler() &&
         !Duel::GetAttackTarget();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(condition)
      .SetValue(500)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11460577
