// If this card is Normal or Special Summoned: you can discard 1 WATER monster, then target 1 Level
// 3 or lower WATER monster in your Graveyard; add it to your hand. You can use this effect of this
// card's name only once per turn.
#include "families/mermail.h"

namespace c22076135 {

constexpr Passcode id = 22076135;

static bool fetched(Card c) { return c.IsMonster() && c.IsLevelBelow(3) && mermail::IsWater(c); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, fetched)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCost(mermail::DiscardWater(1))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22076135
