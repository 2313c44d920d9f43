// Target 1 face-up monster: destroy it, and skip your next Draw Phase.
#include "card_script.h"

namespace c19230407 {

// Destroys the targeted monster, then makes the activating player skip a Draw Phase even if no
// target is left to destroy.
constexpr Passcode id = 19230407;

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
  // In your own Draw Phase the reset counts 2, because the phase in progress uses up the first.
  bool own_draw_phase = Duel::IsTurnPlayer(call.tp) && Duel::IsPhase(PHASE_DRAW);
  PlayerEffect(call.Handler(), EFFECT_SKIP_DP, Side::You)
      .SetReset(RESET_PHASE | PHASE_DRAW | RESET_SELF_TURN, own_draw_phase ? 2 : 1)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .Does(action::DestroyTarget(Anyones(LOCATION_MZONE, &Card::IsFaceup)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19230407
