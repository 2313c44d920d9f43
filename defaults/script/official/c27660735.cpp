// During your opponent's turn, while they can still conduct or are in their Battle Phase: you can
// banish this card from your Graveyard; negate the attack in progress, or else the next attack
// declared this turn.
#include "card_script.h"

namespace c27660735 {

constexpr Passcode id = 27660735;

static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && (Duel::IsAbleToEnterBP() || Duel::IsBattlePhase());
}

static void negate_next(const Call&) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::NegateAttack();
}

static void operation(const Call& call) {
  if (Duel::GetAttacker()) {
    Duel::NegateAttack();
    return;
  }
  DuelWatcher(call.Handler(), EVENT_ATTACK_ANNOUNCE)
      .SetCountLimit(1)
      .SetOperation(negate_next)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_ATTACK)
      .SetCondition(condition)
      .SetCost(Cost::SelfBanish)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27660735
