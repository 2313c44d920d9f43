// This card's name becomes that of 84451804 while it is in the Monster Zone. From your Graveyard:
// you can banish 1 other Frog monster from your Graveyard; Special Summon this card. It cannot be
// used as material for a Synchro Summon.
#include "card_script.h"

namespace c1357146 {

constexpr Passcode id = 1357146;
constexpr Passcode kName = 84451804;

static Query fodder(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_MZONE | LOCATION_GRAVE)
      .Where([tp](Card c) {
        return c.IsSetCard(SET_FROG) && c.IsMonster() && c.IsAbleToRemoveAsCost() &&
               aux::SpElimFilter(c, {.faceup = true}) && Duel::GetMZoneCount(tp, c) > 0;
      })
      .Except(call.Handler());
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fodder(call));
  Duel::Remove(step::SelectOne(call.tp, HINTMSG_REMOVE, fodder(call)), POS_FACEUP, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE).WhileIn(LOCATION_MZONE).SetValue(kName).Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(step::SummonSelf)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FROG}}; }

}  // namespace c1357146
