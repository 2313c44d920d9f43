// Skip your next Standby Phase.
#include "card_script.h"

namespace c23471572 {

// Activation leaves a skip effect on the player, not on the card, tied to that player's own turn.
constexpr Passcode id = 23471572;

static void activate(const Call& call) {
  Effect skip = PlayerEffect(call.Handler(), EFFECT_SKIP_SP, Side::You);
  // The last argument tells the helper whether that player's Standby Phase is already running.
  step::ForNextPhase(skip, RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN,
                     Duel::IsStandbyPhase(call.tp))
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_END_PHASE).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23471572
