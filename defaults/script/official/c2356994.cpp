// Spirit. Cannot be Special Summoned. When it inflicts battle damage on the opponent: they skip the
// Battle Phase of their next turn.
#include "card_script.h"

namespace c2356994 {

constexpr Passcode id = 2356994;

static bool condition(const Call& call) { return call.ep == call.Opponent(); }

static bool in_a_later_turn(Effect e) { return Duel::GetTurnCount() != e.GetLabel(); }

static void operation(const Call& call) {
  constexpr ResetFlags kOpponentsEndPhase = RESET_PHASE | PHASE_END | RESET_OPPO_TURN;
  Effect skip = PlayerEffect(call.Handler(), EFFECT_SKIP_BP, Side::Opponent)
                    .SetDescription(aux::Stringid(id, 1))
                    .AddProperty(EFFECT_FLAG_CLIENT_HINT);
  if (Duel::IsTurnPlayer(call.Opponent())) {
    skip.SetLabel(Duel::GetTurnCount())
        .SetCondition(in_a_later_turn)
        .SetReset(kOpponentsEndPhase, 2);
  } else {
    skip.SetReset(kOpponentsEndPhase);
  }
  skip.RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Spirit::AddProcedure(c, {EVENT_SUMMON_SUCCESS, EVENT_FLIP});
  c.AddCannotBeSpecialSummoned();

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2356994
