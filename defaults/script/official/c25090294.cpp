// Tribute 1 of the named first monster: Special Summon 1 of the named second monster from your hand
// or Deck, ignoring its summoning conditions.
#include "families/paid_summoning_spells.h"

namespace c25090294 {

constexpr Passcode id = 25090294;
constexpr Passcode kTributed = 62107981, kSummoned = 51085303;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

// The cost leaves this mark for the target, which then knows that it has run.
constexpr int kCostRan = 1;

static bool cost(const Call& call) {
  call.e.SetLabel(kCostRan);
  Player tp = call.tp;
  return aux::TributeFreeingAZone(
      call, [tp](Card c) { return c.IsCode(kTributed) && (c.IsFaceup() || c.IsControler(tp)); });
}

static Query monsters(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([](Card c) { return c.IsCode(kSummoned); })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (call.e.GetLabel() != kCostRan && !step::HasRoom(call.tp)) return false;
    call.e.SetLabel(0);
    return Duel::IsExistingMatchingCard(monsters(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  paid_summoning_spells::SummonProperly(call, monsters(call));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kTributed, kSummoned}};
}

}  // namespace c25090294
