// If this card is banished: you can discard 1 card; draw 1 card.
#include "card_script.h"

namespace c30042158 {

constexpr Passcode id = 30042158;

static bool cost(const Call& call) {
  // A probe moves nothing; with no card in hand that can be discarded, it fails.
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToGraveAsCost));
  }
  // Same filter as the probe, minimum and maximum 1; a count of 0 reports the cost as unpaid.
  return Duel::DiscardHand(call.tp, &Card::IsAbleToGraveAsCost, 1, 1, REASON_COST) > 0;
}

static void initial_effect(Card c) {
  // The discard is a cost, so it is paid at activation, before the draw resolves.
  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(cost)
      .Does(action::Draw(1))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30042158
