// Activate only while you control a face-up Naturia monster. Your opponent cannot activate Trap
// Cards for the rest of this turn.
#include "families/naturia.h"

namespace c11813722 {

constexpr Passcode id = 11813722;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(naturia::IsFaceupMonster));
}

static bool trap_card(Effect, Effect re, Player) {
  return re.GetHandler().IsTrap() && re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static void activate(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(trap_card)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetOperation(activate).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c11813722
