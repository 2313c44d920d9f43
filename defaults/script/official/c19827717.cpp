// Discard 1 monster: during the End Phase of this turn, add to your hand 1 monster in your
// Graveyard that was sent there by battle this turn.
#include "card_script.h"

namespace c19827717 {

constexpr Passcode id = 19827717;

static bool costfilter(Card c) { return c.IsMonster(); }

static bool thfilter(Card c) {
  return c.IsAbleToHand() && c.IsMonster() && c.GetTurnID() == Duel::GetTurnCount() &&
         c.IsReason(REASON_BATTLE);
}

static bool thcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(thfilter));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_GRAVE).Where(thfilter));
}

static void activate(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(thcon)
      .SetOperation(thop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCost(Cost::DiscardToGrave(costfilter)).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19827717
