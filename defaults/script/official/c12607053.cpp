// For the rest of this turn you take no battle damage, and your monsters cannot be destroyed by
// battle.
#include "card_script.h"

namespace c12607053 {

constexpr Passcode id = 12607053;

static void activate(const Call& call) {
  step::LockPlayer(call, EFFECT_AVOID_BATTLE_DAMAGE).SetValue(1);
  FieldEffect(call.Handler(), EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) { Activation(c).SetOperation(activate).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12607053
