// You can Normal Summon 1 Traptrix monster in addition to your Normal Summon. Insect and Plant
// monsters you control cannot be destroyed by battle once. Once per turn: you can banish 1 monster
// you control; Special Summon 1 Traptrix monster from your hand or Graveyard.
#include "families/traptrix.h"

namespace c12801833 {

constexpr Passcode id = 12801833;

static bool by_battle(Effect, Effect, Reason reason) { return reason & REASON_BATTLE; }

static Query banishable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsAbleToRemoveAsCost() && Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  Card monster = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call));
  Duel::Remove(monster, POS_FACEUP, REASON_COST);
  return true;
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where(traptrix::Is);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(summoned(call).Where(step::Summonable(call)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, summoned(call)));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 0))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(traptrix::Is))
      .Register();

  FieldEffect(c, LOCATION_FZONE, EFFECT_INDESTRUCTABLE_COUNT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction([](Card m) { return m.IsRace(RACE_INSECT | RACE_PLANT); }))
      .SetValue(by_battle)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRAPTRIX}};
}

}  // namespace c12801833
