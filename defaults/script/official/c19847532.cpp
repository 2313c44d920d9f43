// Cannot be Special Summoned. If this card is Tribute Summoned: you can banish up to 5 FIRE
// monsters from your Graveyard; destroy that many Spells and Traps on the field.
#include <algorithm>

#include "card_script.h"

namespace c19847532 {

constexpr Passcode id = 19847532;

static bool condition(const Call& call) { return call.Handler().IsTributeSummoned(); }

static bool costfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsAbleToRemoveAsCost() &&
         aux::SpElimFilter(c, {.faceup = true});
}

static Query spells_and_traps() { return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap); }

// The cost is paid here: the number of banished monsters is the number to destroy.
static bool target(const Call& call) {
  Query fire = Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(costfilter);
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(spells_and_traps()) && Duel::IsExistingMatchingCard(fire);
  }
  Group cards = Duel::GetMatchingGroup(spells_and_traps());
  int most = std::min(cards.size(), 5);
  Group banished = step::Select(call.tp, HINTMSG_REMOVE, fire, 1, most);
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  Duel::SetTargetParam(banished.size());
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = cards, .count = banished.size()});
  return true;
}

static void operation(const Call& call) {
  int count = Duel::GetChainInfo().target_param;
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, spells_and_traps(), count);
  if (chosen.empty()) return;
  Duel::HintSelection(chosen);
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19847532
