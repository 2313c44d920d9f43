// Once per turn by name, at any time: send 1 Effect Monster from your hand to the Graveyard, and
// Special Summon 1 Level 4 or lower Dragon Normal Monster from your hand, Deck or Graveyard in
// face-up Defense Position.
#include "card_script.h"

namespace c11908584 {

constexpr Passcode id = 11908584;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static Query dragons(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsLevelBelow(4) && c.IsType(TYPE_NORMAL) && c.IsRace(RACE_DRAGON);
  });
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp) || !step::RelatedSelf(call)) return;
  step::SummonOne(call, step::GraveGuarded(call, dragons(call)), kDefense);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND, [](Card c) { return c.IsType(TYPE_EFFECT); })))
      .Does(action::Summon(dragons, kDefense, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11908584
