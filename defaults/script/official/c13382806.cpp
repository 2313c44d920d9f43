// Once per turn by name: Tribute this card, then target 1 Level 2 monster of another name in your
// Graveyard; Special Summon it, then you can Special Summon 1 Level 2 monster of a different
// Attribute from your hand.
#include "card_script.h"
#include "families/ignition_revival.h"

namespace c13382806 {

constexpr Passcode id = 13382806;

static bool spfilter(Card c) { return c.IsLevel(2) && !c.IsCode(id); }

static bool sptg(const Call& call) {
  return ignition_revival::TargetToRevive(call, Duel::GetMZoneCount(call.tp, call.Handler()) > 0,
                                          spfilter);
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0 || !step::HasRoom(call.tp)) return;
  Query others =
      Own(call.tp, LOCATION_HAND)
          .Where([tc](Card c) { return c.IsLevel(2) && !c.IsAttribute(tc.GetAttribute()); })
          .Where(step::Summonable(call));
  Group candidates = Duel::GetMatchingGroup(others);
  if (candidates.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Card second = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates);
  Duel::BreakEffect();
  Duel::SpecialSummon(second, call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c13382806
