// Activate only while you control a face-up Level 8 or higher Dragon Synchro monster: Special
// Summon from your Graveyard as many as possible of your monsters that were destroyed this turn by
// battle or by your opponent's card effects. You can activate only 1 card of this card's name per
// turn.
#include "card_script.h"

namespace c13556444 {

constexpr Passcode id = 13556444;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSynchroMonster() && c.IsLevelAbove(8) && c.IsRace(RACE_DRAGON);
  }));
}

static Query destroyed(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_GRAVE).Where([tp, summonable = step::Summonable(call)](Card c) {
    return c.GetTurnID() == Duel::GetTurnCount() && c.IsReason(REASON_DESTROY) &&
           (c.IsReason(REASON_BATTLE) ||
            (c.IsReason(REASON_EFFECT) && c.GetReasonPlayer() == tp.Opponent())) &&
           summonable(c);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, destroyed(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (ft <= 0) return;
  Group g = Duel::GetMatchingGroup(destroyed(call));
  if (g.empty()) return;
  if (step::IsOneAtATime(call.tp)) ft = 1;
  int count = std::min<int>(ft, g.size());
  Duel::SpecialSummon(step::Select(call.tp, HINTMSG_SPSUMMON, g, count, count), call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_END_PHASE, TIMINGS_CHECK_MONSTER_E)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13556444
