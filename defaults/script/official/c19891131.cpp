// If this is the only monster you control: you can Tribute it; Special Summon 2 Time Thief monsters
// with different names, other than this card's name, from your Deck in Defense Position. If an Xyz
// monster you control is destroyed by battle while this card is in your Graveyard: you can Special
// Summon this card, but banish it when it leaves the field. You can use each effect of this card's
// name only once per turn.
#include "families/time_thief.h"

namespace c19891131 {

constexpr Passcode id = 19891131;

static constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool alone(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) <= 1;
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([summonable = step::Summonable(call, kInDefense)](Card c) {
        return time_thief::Is(c) && !c.IsCode(id) && summonable(c);
      });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
    if (call.Handler().IsInMainMZone()) ++zones;
    return zones > 1 && !step::IsOneAtATime(call.tp) &&
           Duel::GetMatchingGroup(summoned(call)).GetClassCount(&Card::GetCode) >= 2;
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (step::IsOneAtATime(call.tp) || !step::HasRoom(call.tp, 2)) return;
  Group candidates = Duel::GetMatchingGroup(summoned(call));
  if (candidates.size() < 2 || candidates.GetClassCount(&Card::GetCode) < 2) return;
  Group pair = aux::SelectUnselectGroup(
      call.tp, candidates, {.min = 2, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  if (pair.size() == 2) Duel::SpecialSummon(pair, call.tp, kInDefense);
}

static bool revcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return c.IsPreviousControler(tp) && c.IsType(TYPE_XYZ); });
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(alone)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(revcon)
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_TIME_THIEF}};
}

}  // namespace c19891131
