// If your opponent controls a monster: Special Summon Level 4 or lower monsters from your hand, up
// to the number of monsters your opponent controls. You can activate only 1 card with this name per
// turn.
#include "card_script.h"

namespace c17509503 {

constexpr Passcode id = 17509503;

static Query monsters(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([](Card c) { return c.IsLevelBelow(4); })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0 &&
           Duel::IsExistingMatchingCard(monsters(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  int theirs = Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE);
  Group collected = Duel::GetMatchingGroup(monsters(call));
  int most = std::min({Duel::GetLocationCount(call.tp, LOCATION_MZONE), collected.size(), theirs});
  if (most <= 0) return;
  if (step::IsOneAtATime(call.tp)) most = 1;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, collected, 1, most);
  Duel::SpecialSummon(chosen, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17509503
