// If this card you control is sent to the Graveyard by your opponent's card effect during their
// turn: the rest of that turn goes on from its End Phase, without a Battle Phase.
#include "card_script.h"

namespace c11021521 {

constexpr Passcode id = 11021521;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return Duel::IsTurnPlayer(call.Opponent()) && c.IsPreviousControler(call.tp) &&
         c.IsReason(REASON_EFFECT) && c.GetReasonPlayer() == call.Opponent();
}

static void operation(const Call& call) {
  Player opponent = call.Opponent();
  constexpr ResetFlags kThisTurn = RESET_PHASE | PHASE_END;
  Duel::SkipPhase(opponent, PHASE_DRAW, kThisTurn);
  Duel::SkipPhase(opponent, PHASE_STANDBY, kThisTurn);
  Duel::SkipPhase(opponent, PHASE_MAIN1, kThisTurn);
  Duel::SkipPhase(opponent, PHASE_BATTLE, kThisTurn, {.end_step_too = true});
  Duel::SkipPhase(opponent, PHASE_MAIN2, kThisTurn);
  PlayerEffect(call.Handler(), EFFECT_CANNOT_BP, Side::Opponent)
      .SetReset(kThisTurn)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11021521
