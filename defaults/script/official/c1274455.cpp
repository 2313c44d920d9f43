// (Quick Effect): you can banish this card; Special Summon 1 Kozmo monster of Level 4 or higher
// from your hand. You can use this effect of this card's name only once per turn. Once per turn:
// you can pay 1000 Life Points, then target 1 Kozmo Psychic monster in your Graveyard; Special
// Summon it.
#include "families/kozmo.h"

namespace c1274455 {

constexpr Passcode id = 1274455;

static bool revived(Card c) { return kozmo::Is(c) && c.IsMonster() && c.IsRace(RACE_PSYCHIC); }

static void initial_effect(Card c) {
  kozmo::HandSummon(c, id, 4).SetHintTiming(TIMING_NONE, TIMING_END_PHASE).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(1000))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revived)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KOZMO}}; }

}  // namespace c1274455
