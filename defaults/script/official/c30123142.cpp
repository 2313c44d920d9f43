// Target 1 Synchro Summoned monster: until the end of the turn it gains 500 ATK for each of its
// materials.
#include "families/statistic_changes.h"

namespace c30123142 {

constexpr Passcode id = 30123142;

static bool filter(Card c) {
  return c.IsFaceup() && c.IsSynchroSummoned() && c.GetMaterialCount() != 0;
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(filter));
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && filter(tc))
    statistic_changes::Change(call, tc, EFFECT_UPDATE_ATTACK, 500 * tc.GetMaterialCount());
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30123142
