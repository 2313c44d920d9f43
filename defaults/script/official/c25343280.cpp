// Cannot be Special Summoned. If this card is Special Summoned: you can target up to 4 Level 2 or
// lower Zombie Normal Monsters in your Graveyard; Special Summon them.
#include "card_script.h"

namespace c25343280 {

constexpr Passcode id = 25343280;

static bool spfilter(Card c) {
  return c.IsLevelBelow(2) && c.IsRace(RACE_ZOMBIE) && c.IsType(TYPE_NORMAL);
}

static bool sptg(const Call& call) {
  Query zombies = Own(call.tp, LOCATION_GRAVE).Where(spfilter).Where(step::Summonable(call));
  if (call.IsProbe()) {
    return (call.chkc || step::HasRoom(call.tp)) && step::CanTarget(call, zombies);
  }
  int most = std::min(Duel::GetLocationCount(call.tp, LOCATION_MZONE), 4);
  if (step::IsOneAtATime(call.tp)) most = 1;
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, zombies, 1, most);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

// All of them come, or none.
static void spop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < targets.size()) return;
  if (step::IsOneAtATime(call.tp) && targets.size() > 1) return;
  Duel::SpecialSummon(targets, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25343280
