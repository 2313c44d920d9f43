// If you have no cards in your hand: you can banish this card from your Graveyard, then target 2
// Level 3 or lower Infernity monsters in your Graveyard; Special Summon them, but their effects are
// negated.
#include "families/infernity.h"

namespace c17502671 {

constexpr Passcode id = 17502671;

// Not this card, which the cost banishes.
static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Except(call.Handler())
      .Where([summonable = step::Summonable(call)](Card c) {
        return infernity::Is(c) && c.IsLevelBelow(3) && summonable(c);
      });
}

static bool sptg(const Call& call) {
  if (call.chkc) return candidates(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && step::HasRoom(call.tp, 2) &&
           Duel::IsExistingTarget(candidates(call), 2);
  }
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, candidates(call), 2);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void spop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < targets.size() ||
      step::IsOneAtATime(call.tp)) {
    return;
  }
  step::SummonTogether(call, targets, step::ForceNegateOnArrival);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(infernity::YourHandIsEmpty)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INFERNITY}};
}

}  // namespace c17502671
