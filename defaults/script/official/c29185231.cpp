// At the end of the Battle Phase: the turn goes straight to the End Phase.
#include "card_script.h"

namespace c29185231 {

constexpr Passcode id = 29185231;

static void activate() {
  Player player = Duel::GetTurnPlayer();
  Duel::SkipPhase(player, PHASE_BATTLE, RESET_PHASE | PHASE_END, {.end_step_too = true});
  Duel::SkipPhase(player, PHASE_MAIN2, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_BATTLE_END)
      .SetCondition([] { return Duel::GetCurrentPhase() == PHASE_BATTLE; })
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29185231
