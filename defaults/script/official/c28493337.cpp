// Banish 1 card from your hand: for the rest of the duel neither player can activate cards of that
// name, or their effects.
#include "card_script.h"

namespace c28493337 {

constexpr Passcode id = 28493337;

// The label is the cost's mark during the probe, and the banished name from the payment on.
static bool cost(const Call& call) {
  Query cards =
      Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToRemoveAsCost).Except(call.Handler());
  if (call.IsProbe()) return Cost::Mark(call) && Duel::IsExistingMatchingCard(cards);
  Card banished = step::SelectOne(call.tp, HINTMSG_REMOVE, cards);
  call.e.SetLabel(banished.GetCode());
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (!call.IsProbe()) return true;
  return Cost::UseMark(call);
}

static void activate(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::Both)
      .SetLabel(call.e.GetLabel())
      .SetValue([](Effect e, Effect re) { return re.GetHandler().IsCode(e.GetLabel<Passcode>()); })
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCost(cost).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28493337
