// When you would take 2000 or more battle damage: gain 4000 Life Points.
#include "card_script.h"

namespace c29389368 {

// Answers the moment before damage calculation: if the player is due to take at least 2000 battle
// damage, the activation declares a recovery of 4000 Life Points and the resolution carries it
// out.
constexpr Passcode id = 29389368;

// The bound is inclusive, so exactly 2000 qualifies.
static bool condition(const Call& call) { return Duel::GetBattleDamage(call.tp) >= 2000; }

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_RECOVER, Amount(call.tp, 4000));
}

static void activate(const Call& call) { Duel::Recover(call.tp, 4000, REASON_EFFECT); }

static void initial_effect(Card c) {
  Activation(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_RECOVER)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29389368
