// During the Main Phase, when a monster effect of your opponent's removes a monster you control
// from the field without destroying it: the turn player skips the rest of this phase, or your
// opponent skips the Main Phase 1 of their next turn. You can only activate 1 card with this name
// per turn.
#include "card_script.h"

namespace c23746827 {

constexpr Passcode id = 23746827;

// The cards are kept as the move left them: one that has moved on since (banished from the
// Graveyard by an earlier link's cost, say) still counts as it left the field.
static bool removed_by_their_monster(Card c, Player tp) {
  if (!c.IsReason(REASON_EFFECT) || c.IsReason(REASON_DESTROY)) return false;
  Effect re = c.GetReasonEffect();
  return re && re.IsMonsterEffect() && re.GetHandlerPlayer() == tp.Opponent() &&
         c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp);
}

static bool condition(const Call& call) {
  return Duel::IsMainPhase() && step::CountKeptEventCards(call) > 0;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetParam(Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)}));
  return true;
}

static void activate(const Call& call) {
  if (Duel::GetChainInfo(0).target_param == 0) {
    if (Duel::IsMainPhase()) {
      Duel::SkipPhase(Duel::GetTurnPlayer(), Duel::GetCurrentPhase(), RESET_PHASE | PHASE_END);
    }
    return;
  }
  Player opponent = call.Opponent();
  Effect skip = PlayerEffect(call.Handler(), EFFECT_SKIP_M1, Side::Opponent)
                    .SetDescription(aux::Stringid(id, 3))
                    .AddProperty(EFFECT_FLAG_CLIENT_HINT);
  bool under_way = Duel::IsTurnPlayer(opponent) && Duel::IsPhase(PHASE_MAIN1);
  step::ForNextPhase(skip, RESET_PHASE | PHASE_MAIN1 | RESET_OPPO_TURN, under_way)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Effect skip = Activation(c, EVENT_LEAVE_FIELD)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetProperty(EFFECT_FLAG_DELAY)
                    .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                    .SetCondition(condition)
                    .SetTarget(target)
                    .SetOperation(activate)
                    .Register();
  step::KeepEventCardsFor(skip, removed_by_their_monster);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23746827
