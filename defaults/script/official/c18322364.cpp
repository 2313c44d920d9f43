// When Tribute Summoned: Tribute this card; Special Summon 3 Level 3 WATER monsters from the Deck,
// with their effects negated.
#include "card_script.h"

namespace c18322364 {

// A trigger on this card's own Tribute Summon that takes three monsters or none: target and
// operation share one deck query, so candidates face the same tests at activation and at
// resolution.
constexpr Passcode id = 18322364;

static bool filter(Card c) { return c.IsLevel(3) && c.IsAttribute(ATTRIBUTE_WATER); }

static Query recruits(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(filter).Where(step::Summonable(call));
}

static bool condition(const Call& call) { return call.Handler().IsTributeSummoned(); }

static bool target(const Call& call) {
  if (call.IsProbe()) {
    // The probe counts the zone this card frees when it is Tributed as cost. From a Main Monster
    // Zone, 3 - 1 = 2 open zones are enough; from anywhere else 3 are needed.
    int freed_by_cost = call.Handler().IsInMainMZone() ? 1 : 0;
    return step::HasRoom(call.tp, 3 - freed_by_cost) &&
           !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
           Duel::IsExistingMatchingCard(recruits(call), 3);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(3, call.tp, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  // The cost is already paid by now, so all three places are asked for without the allowance.
  if (!step::CanSummonAtOnce(call.tp, 3)) return;
  Group pool = Duel::GetMatchingGroup(recruits(call));
  if (pool.size() < 3) return;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, pool, 3);
  step::SummonTogether(call, chosen, step::ForceNegateOnArrival);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetCost(Cost::SelfTribute)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18322364
