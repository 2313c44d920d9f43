// Send 1 monster from your hand to the Graveyard: Special Summon 1 Level 1 monster from your hand
// or Deck.
#include "card_script.h"

namespace c2295440 {

constexpr Passcode id = 2295440;

// The cost leaves this mark for the target, which pays it.
constexpr int kCostRan = 1;

static bool cost(const Call& call) {
  call.e.SetLabel(kCostRan);
  return true;
}

static Query level_one(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([](Card c) { return c.GetLevel() == 1; })
      .Where(step::Summonable(call));
}

// A monster in the hand that can go, while another card is left to summon.
static Query payments(const Call& call) {
  Query summoned = level_one(call);
  return Own(call.tp, LOCATION_HAND).Where([summoned](Card c) {
    return c.IsMonster() && c.IsAbleToGraveAsCost() &&
           Duel::IsExistingMatchingCard(summoned.Except(c));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (!step::HasRoom(call.tp)) return false;
    if (call.e.GetLabel() != kCostRan) return Duel::IsExistingMatchingCard(level_one(call));
    call.e.SetLabel(0);
    return Duel::IsExistingMatchingCard(payments(call));
  }
  if (call.e.GetLabel() == kCostRan) {
    call.e.SetLabel(0);
    Group paid = step::Select(call.tp, HINTMSG_TOGRAVE, payments(call));
    Duel::SendtoGrave(paid, REASON_COST);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) { step::SummonOne(call, level_one(call)); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2295440
