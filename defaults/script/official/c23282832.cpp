// Pay 500 Life Points: Special Summon to your field, from either Graveyard, as many as possible of
// the Normal Monsters with 1000 or less ATK that were destroyed by battle this turn.
#include "card_script.h"

namespace c23282832 {

constexpr Passcode id = 23282832;

static Query fallen() {
  return Both(LOCATION_GRAVE).Where([](Card c) {
    return aux::ArrivedThisTurn(c) && c.IsReason(REASON_BATTLE) && c.IsType(TYPE_NORMAL) &&
           c.IsAttackBelow(1000);
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, fallen());
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_ALL, LOCATION_GRAVE));
}

static void activate(const Call& call) {
  int room = step::MostAtOnce(call.tp, Duel::GetLocationCount(call.tp, LOCATION_MZONE));
  if (room <= 0) return;
  Group chosen =
      step::Select(call.tp, HINTMSG_SPSUMMON, fallen().Where(step::Summonable(call)), room);
  Duel::SpecialSummon(chosen, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(Cost::PayLP(500))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23282832
