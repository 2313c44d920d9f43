// Once per turn by name: banish this card and 1 other face-up Machine you control, then target 1
// DARK monster in your Graveyard; Special Summon it.
#include "card_script.h"
#include "families/ignition_revival.h"

namespace c23850421 {

constexpr Passcode id = 23850421;

static bool spcost(const Call& call) {
  Card c = call.Handler();
  Query machines = ignition_revival::BanishPartners(call).Where(
      [](Card other) { return other.IsRace(RACE_MACHINE); });
  if (call.IsProbe()) return c.IsAbleToRemoveAsCost() && Duel::IsExistingMatchingCard(machines);
  Duel::Remove(step::Select(call.tp, HINTMSG_REMOVE, machines).AddCard(c), POS_FACEUP, REASON_COST);
  return true;
}

static bool spfilter(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }

static bool sptg(const Call& call) {
  return ignition_revival::TargetToRevive(
      call, Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -2, spfilter);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23850421
