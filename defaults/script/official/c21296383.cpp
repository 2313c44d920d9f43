// Banish this card and 1 other face-up monster you control, then target 1 Synchro Monster in your
// Graveyard whose Level is at most the sum of their original Levels; Special Summon it.
#include "card_script.h"
#include "families/ignition_revival.h"

namespace c21296383 {

constexpr Passcode id = 21296383;

// The cost is paid here, because it bounds the target. The label keeps the sum.
static bool target(const Call& call) {
  Group synchros =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE)
                                 .Where([e = call.e](Card c) {
                                   return c.IsType(TYPE_SYNCHRO) && c.IsCanBeEffectTarget(e);
                                 })
                                 .Where(step::Summonable(call)));
  Filter within_sum = [e = call.e](Card c) { return c.IsLevelBelow(e.GetLabel()); };
  if (call.chkc) return synchros.IsContains(call.chkc) && within_sum(call.chkc);
  if (synchros.empty()) return false;

  Card c = call.Handler();
  int needed = std::max(1, synchros.GetMinGroup(&Card::GetLevel).value - c.GetOriginalLevel());
  Query partners = ignition_revival::BanishPartners(call).Where(
      [needed](Card other) { return other.GetOriginalLevel() >= needed; });
  if (call.IsProbe()) {
    return ignition_revival::ZonesWithoutSelf(call) > -1 && c.IsAbleToRemoveAsCost() &&
           Duel::IsExistingMatchingCard(partners);
  }
  Group paid = step::Select(call.tp, HINTMSG_REMOVE, partners).AddCard(c);
  call.e.SetLabel(paid.GetSum(&Card::GetOriginalLevel));
  Duel::Remove(paid, POS_FACEUP, REASON_COST);
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, synchros.Filter(within_sum));
  Duel::SetTargetCard(chosen);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(chosen));
  return true;
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21296383
