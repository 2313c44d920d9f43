// Discard 1 card: Set 1 Continuous Trap from your hand or Graveyard. It can be activated this turn.
#include "families/recovery_and_sets.h"

namespace c24425055 {

// Registers an activation that discards a card and then Sets a trap. The two steps depend on each
// other: the discard happens first, so costfilter accepts only cards that still leave activate
// something to Set.
constexpr Passcode id = 24425055;

static bool setfilter(Card c) { return c.IsContinuousTrap() && c.IsSSetable(); }

static Filter costfilter(Player tp) {
  return [tp](Card c) {
    if (!c.IsDiscardable()) return false;
    // The discarded card can itself be the one Set: if the only Continuous Trap is in the hand,
    // discarding it puts it in the Graveyard, where activate also looks.
    if (setfilter(c) && c.IsAbleToGraveAsCost()) return true;
    return Duel::IsExistingMatchingCard(
        Own(tp, LOCATION_HAND | LOCATION_GRAVE).Where(setfilter).Except(c));
  };
}

static bool cost(const Call& call) {
  Filter discardable = costfilter(call.tp);
  if (call.IsProbe()) {
    // The activating card is excluded, as it cannot be discarded for its own cost.
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_HAND).Where(discardable).Except(call.Handler()));
  }
  Duel::DiscardHand(call.tp, discardable, 1, 1, REASON_COST | REASON_DISCARD, call.Handler());
  return true;
}

static void activate(const Call& call) {
  Query traps =
      Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(aux::NecroValleyFilter(setfilter));
  Card trap = recovery_and_sets::SetOne(call.tp, traps);
  if (trap) {
    recovery_and_sets::AllowInSetTurn(call.Handler(), trap, STRING_NONE,
                                      RESET_EVENT | RESETS_STANDARD);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetCost(cost)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24425055
