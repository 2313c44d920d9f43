// In each of your opponent's Standby Phases, while they hold a card: you can pay 500 Life Points;
// look at 1 random card in their hand.
#include "card_script.h"

namespace c16227556 {

constexpr Passcode id = 16227556;

static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND, LOCATION_NONE) > 0;
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group picked =
      Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND, LOCATION_NONE).RandomSelect(call.tp);
  if (picked.empty()) return;
  Duel::ConfirmCards(call.tp, picked);
  Duel::ShuffleHand(call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::PayLP(500))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16227556
