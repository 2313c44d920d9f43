// When this card destroys an opponent's monster by battle: you can Tribute this card; Special
// Summon 1 Dragon from your hand or Graveyard, except a copy of this card.
#include "card_script.h"

namespace c29311166 {

constexpr Passcode id = 29311166;

static bool filter(Card c) { return c.IsRace(RACE_DRAGON) && !c.IsCode(id); }

static Query dragons(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_HAND).Where(filter);
}

static bool target(const Call& call) {
  return step::FindToSummonInFreedZone(call, dragons(call).Where(step::Summonable(call)));
}

static void operation(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, dragons(call)));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(aux::bdocon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c29311166
