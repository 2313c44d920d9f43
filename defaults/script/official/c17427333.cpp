// Tribute 1 Machine, then target up to 1 card on the field for every 1000 of its printed ATK:
// destroy them.
#include "card_script.h"

namespace c17427333 {

constexpr Passcode id = 17427333;

static Query targets(const Call& call) { return Both(LOCATION_ONFIELD).Except(call.Handler()); }

// The Tribute decides how many cards can be targeted, so it is paid here.
static bool target(const Call& call) {
  if (call.chkc) return Opposing(call.tp, LOCATION_ONFIELD).Matches(call.chkc);
  TributeOptions machine = {.filter = [&call](Card c) {
    return c.IsMonsterCard() && c.IsRace(RACE_MACHINE) && c.GetTextAttack() >= 1000 &&
           Duel::IsExistingTarget(targets(call).Except(c));
  }};
  if (call.IsProbe()) {
    return call.e.GetLabel() == Cost::kCostMark && Duel::CheckReleaseGroupCost(call.tp, machine);
  }
  Card tribute = step::Found(Duel::SelectReleaseGroupCost(call.tp, machine).GetFirst());
  int most = tribute.GetTextAttack() / 1000;
  Duel::Release(tribute, REASON_COST);
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, targets(call), 1, most);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_ATTACK, TIMINGS_CHECK_MONSTER_E | TIMING_ATTACK)
      .SetCost(Cost::Mark)
      .SetTarget(target)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17427333
