// You can Tribute 1 Dragunity Dragon monster, then target 1 Level 4 or lower Winged Beast monster
// in your Graveyard; Special Summon it. You can only use this effect of this card once per turn.
#include "card_script.h"
#include "families/dragunity.h"
#include "tribute_costs.h"

namespace c13361027 {

constexpr Passcode id = 13361027;

static bool spcost(const Call& call) {
  TributeOptions tribute = {.filter = dragunity::IsDragon, .check = aux::ReleaseCheckMMZ(call.tp)};
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           Duel::CheckReleaseGroupCost(call.tp, tribute);
  }
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute), REASON_COST);
  return true;
}

static bool spfilter(Card c) {
  return c.IsMonster() && c.IsLevelBelow(4) && c.IsRace(RACE_WINGEDBEAST);
}

// The Tribute makes the room, so the probe asks for none.
static bool sptg(const Call& call) {
  return step::TargetToSummon(call, Own(call.tp, LOCATION_GRAVE).Where(spfilter));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(spcost)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c13361027
