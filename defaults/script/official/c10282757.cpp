// For the rest of the turn, Xyz Monsters of Rank 3 or lower gain 500 ATK and DEF, and those of Rank
// 4 or higher cannot attack.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c10282757 {

constexpr Passcode id = 10282757;

static bool low_rank(Card c) { return c.IsType(TYPE_XYZ) && c.IsRankBelow(3); }
static bool high_rank(Card c) { return c.IsType(TYPE_XYZ) && c.IsRankAbove(4); }

static void activate(const Call& call) {
  using statistic_changes::TurnRule;
  Effect boost = TurnRule(call, EFFECT_UPDATE_ATTACK, LOCATION_MZONE, LOCATION_MZONE, low_rank)
                     .SetValue(500)
                     .RegisterFor(call.tp);
  boost.Clone().SetCode(EFFECT_UPDATE_DEFENSE).RegisterFor(call.tp);
  TurnRule(call, EFFECT_CANNOT_ATTACK, LOCATION_MZONE, LOCATION_MZONE, high_rank)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) { Activation(c).SetOperation(activate).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10282757
