// If this card is discarded to the Graveyard: target 1 Level 4 or lower Fabled monster in your
// Graveyard, other than this card; Special Summon it.
#include "families/fabled.h"

namespace c19439119 {

constexpr Passcode id = 19439119;

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return c.IsLevelBelow(4) && fabled::IsMonster(c); })
      .Where(step::Summonable(call))
      .Except(call.Handler());
}

static bool sptg(const Call& call) {
  if (call.chkc) return revivable(call).Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revivable(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.cards = target, .count = 1});
  return true;
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(fabled::WasDiscarded)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FABLED}};
}

}  // namespace c19439119
