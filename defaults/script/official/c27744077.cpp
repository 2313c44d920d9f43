// In your opponent's turn, before Main Phase 2: this turn their attacks pass over your monsters.
#include "card_script.h"

namespace c27744077 {

constexpr Passcode id = 27744077;

static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && Duel::GetCurrentPhase() < PHASE_MAIN2;
}

static void activate(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_IGNORE_BATTLE_TARGET)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27744077
