// Activate only while your opponent has 3000 Life Points or fewer. Once per turn, during your
// opponent's Standby Phase: inflict 500 damage to your opponent.
#include "card_script.h"

namespace c1918087 {

constexpr Passcode id = 1918087;

static bool condition(const Call& call) { return Duel::GetLP(call.Opponent()) <= 3000; }

static bool damcon(const Call& call) { return !Duel::IsTurnPlayer(call.tp); }

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_DRAW_PHASE).SetCondition(condition).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE | PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DamageOpponent(500))
      .SetCountLimit(1)
      .SetCondition(damcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1918087
