// Activate only during the Battle Phase: Normal Summon 1 monster. You can activate only 1 card with
// this name per turn.
#include "card_script.h"

namespace c29508346 {

constexpr Passcode id = 29508346;

static bool condition() { return Duel::IsBattlePhase(); }

static bool filter(Card c) { return c.IsSummonable(NormalSummonOptions{}); }

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where(filter);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(candidates(call));
  Duel::SetOperationInfo(CATEGORY_SUMMON, {.count = 1});
  return true;
}

static void activate(const Call& call) { step::NormalSummonOne(call.tp, candidates(call)); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29508346
