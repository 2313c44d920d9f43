// Special Summon 1 Level 2 or lower Warrior from your Deck. You cannot conduct your Battle Phase
// the turn you activate this card.
#include "card_script.h"

namespace c10118318 {

constexpr Passcode id = 10118318;

static bool filter(Card c) { return c.IsLevelBelow(2) && c.IsRace(RACE_WARRIOR); }

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, Own(call.tp, LOCATION_DECK).Where(filter));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(Cost::ForgoBattlePhase(aux::Stringid(id, 1)))
      .Does(action::Summon(Yours(LOCATION_DECK, filter)))
      .SetTarget(target)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10118318
