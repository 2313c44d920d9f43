// Tribute 1 DARK monster with 1500 or more ATK: destroy all monsters that were Special Summoned
// this turn.
#include "card_script.h"

namespace c29876529 {

constexpr Passcode id = 29876529;

// The target function pays the Tribute, and only when the cost has marked the label.
static bool cost(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static Query victims() {
  return Both(LOCATION_MZONE).Where([](Card c) { return c.IsStatus(STATUS_SPSUMMON_TURN); });
}

static bool costfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_DARK) && c.IsAttackAbove(1500) &&
         Duel::IsExistingMatchingCard(victims().Except(c));
}

static bool target(const Call& call) {
  bool pays = call.e.GetLabel() != 0;
  call.e.SetLabel(0);
  TributeOptions tribute = {.filter = costfilter};
  if (call.IsProbe()) {
    return pays ? Duel::CheckReleaseGroupCost(call.tp, tribute)
                : Duel::IsExistingMatchingCard(victims());
  }
  if (pays) Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute), REASON_COST);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(victims())));
  return true;
}

static void activate() { Duel::Destroy(Duel::GetMatchingGroup(victims()), REASON_EFFECT); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29876529
