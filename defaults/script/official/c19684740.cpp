// 3 Level 6 monsters. Once per turn: detach 2 materials; return all other cards on the field to the
// hand. The opponent cannot respond.
#include "card_script.h"

namespace c19684740 {

constexpr Passcode id = 19684740;

static Query others(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsAbleToHand).Except(call.Handler());
}

static bool chainlimit(Effect, Player responding, Player limiting) {
  return responding == limiting;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(others(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(Duel::GetMatchingGroup(others(call))));
  Duel::SetChainLimit(chainlimit);
  return true;
}

static void operation(const Call& call) {
  Duel::SendtoHand(Duel::GetMatchingGroup(others(call)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 6, .count = 3});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(2))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19684740
