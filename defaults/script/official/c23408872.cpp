// Once per turn: you can Tribute 1 Aqua monster, then target 1 Frog monster in your Graveyard;
// Special Summon it.
#include "card_script.h"

namespace c23408872 {

// One ignition effect pays its cost by releasing a monster, then targets a monster in the
// Graveyard, which the shared summon operation brings back.
constexpr Passcode id = 23408872;

// The probe and the payment both use these options, so a cost offered as payable is chosen by the
// same rules.
static TributeOptions aquas(Player tp) {
  return {.filter = [](Card c) { return c.IsRace(RACE_AQUA); }, .check = aux::ReleaseCheckMMZ(tp)};
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) {
    // A full zone still passes, since 0 > -1: the Tribute itself can free the space the summon
    // needs.
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           Duel::CheckReleaseGroupCost(call.tp, aquas(call.tp));
  }
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, aquas(call.tp)), REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  return step::TargetToSummon(
      call, Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsSetCard(SET_FROG); }));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FROG}}; }

}  // namespace c23408872
