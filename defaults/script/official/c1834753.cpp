// Cannot be Special Summoned. Once while on the field: pay 2000 Life Points; Special Summon 2 Level
// 3 Psychic monsters from your Deck.
#include "card_script.h"

namespace c1834753 {

// An Ignition effect whose summon takes two monsters or none, with can_summon deciding both
// whether it may be activated and whether it still resolves.
constexpr Passcode id = 1834753;

static Query psychics(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.GetLevel() == 3 && c.IsRace(RACE_PSYCHIC); })
      .Where(step::Summonable(call));
}

// The cost is Life Points, so this card keeps its zone and no allowance is made for it.
static bool can_summon(const Call& call) {
  return step::CanSummonAtOnce(call.tp, 2) && Duel::IsExistingMatchingCard(psychics(call), 2);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return can_summon(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  // Zones or deck may have changed since activation, and Select needs two candidates.
  if (!can_summon(call)) return;
  Duel::SpecialSummon(step::Select(call.tp, HINTMSG_SPSUMMON, psychics(call), 2), call.tp);
}

static void initial_effect(Card c) {
  c.AddCannotBeSpecialSummoned();

  // EFFECT_FLAG_NO_TURN_RESET keeps the count of 1 from refilling when the turn changes.
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_NO_TURN_RESET)
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(2000))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1834753
