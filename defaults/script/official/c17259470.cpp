// Once per turn: send 1 monster from your hand to the Graveyard, then target 1 Level 4 or lower
// Zombie in either Graveyard; Special Summon it. This card must stay face-up on the field.
#include "card_script.h"

namespace c17259470 {

constexpr Passcode id = 17259470;

static bool spfilter(Card c) { return c.IsLevelBelow(4) && c.IsRace(RACE_ZOMBIE); }

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (step::FaceupSelf(call) && tc && tc.IsRace(RACE_ZOMBIE)) Duel::SpecialSummon(tc, call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND, &Card::IsMonster)))
      .Does(action::SummonTarget(Anyones(LOCATION_GRAVE, spfilter)))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17259470
