// While you control another face-up Ice Barrier monster, your opponent cannot Tribute Summon or
// Tribute Set. Once per turn: you can discard 1 card; Special Summon 1 Ice Barrier Tuner from your
// Deck. You cannot Special Summon monsters for the rest of this turn, except WATER monsters. Once
// per turn, while this card is in your Graveyard, you can banish it in place of discarding 1 card
// for the cost of an Ice Barrier monster's effect.
#include "families/ice_barrier.h"

namespace c18319762 {

constexpr Passcode id = 18319762;

static bool tribute_summon(Effect, Card, Player, SummonType type) {
  return (type & SUMMON_TYPE_TRIBUTE) == SUMMON_TYPE_TRIBUTE;
}

static Query tuners(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return ice_barrier::IsMonster(c) && c.IsType(TYPE_TUNER);
  });
}

static bool not_water(Card c) { return !c.IsAttribute(ATTRIBUTE_WATER); }

static void spop(const Call& call) {
  step::SummonOne(call, tuners(call));
  step::LockSpecialSummons(call, not_water, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SUMMON, Side::Opponent)
      .SetCondition(ice_barrier::WithAnother)
      .SetTarget(tribute_summon)
      .RegisterWithClones({EFFECT_CANNOT_MSET});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(aux::IceBarrierDiscardCost())
      .Does(action::Summon(tuners, {}, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_ICEBARRIER_REPLACE)
      .WhileIn(LOCATION_GRAVE)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18319762
