// Target any number of Level 2 or lower Psychics in your Graveyard: Special Summon them, then take
// 300 damage for each of their Levels.
#include "card_script.h"

namespace c28741524 {

// Revives chosen Psychics and charges their controller for the Levels that arrive; the damage is
// worked out once as a forecast from the targets and again from the actual result.
constexpr Passcode id = 28741524;

static bool filter(Card c) { return c.IsRace(RACE_PSYCHIC) && c.IsLevelBelow(2); }
// Levels 2, 2 and 1 add up to 5, which gives 1500 damage.
static int damage_for(const Group& monsters) { return 300 * monsters.GetSum(&Card::GetLevel); }

static bool target(const Call& call) {
  Query psychics = Own(call.tp, LOCATION_GRAVE).Where(filter).Where(step::Summonable(call));
  if (call.IsProbe()) return step::CanTargetWithRoom(call, psychics);
  // The number of targets is capped by the free Monster Zones as well as by how many monsters may
  // be summoned at once.
  int most = step::MostAtOnce(call.tp, Duel::GetLocationCount(call.tp, LOCATION_MZONE));
  Group chosen = step::Target(call.tp, HINTMSG_SPSUMMON, psychics, 1, most);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(chosen));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.tp, damage_for(chosen)));
  return true;
}

static void activate(const Call& call) {
  Group psychics = step::TargetsWithRoom(call);
  if (psychics.empty()) return;
  Duel::SpecialSummon(psychics, call.tp);
  // Counts the monsters the summon really handled, so a target lost before resolution adds no
  // damage.
  int damage = damage_for(Duel::GetOperatedGroup());
  Duel::BreakEffect();
  Duel::Damage(call.tp, damage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28741524
