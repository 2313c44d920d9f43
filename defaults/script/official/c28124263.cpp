// While in Attack Position: if this card is destroyed by battle, you can Special Summon 1 Level 4
// or lower Morphtronic monster from your hand or Graveyard, except a card of this name. While in
// Defense Position: Morphtronic monsters on the field cannot be targeted by card effects.
#include "families/morphtronic.h"

namespace c28124263 {

constexpr Passcode id = 28124263;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return morphtronic::IsMonster(c) && c.IsLevelBelow(4) && !c.IsCode(id) &&
           c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, summoned(call), PLAYER_0); }

static void spop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, summoned(call)));
}

static void initial_effect(Card c) {
  Effect record = morphtronic::AddPositionRecord(c);

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetLabelObject(record)
      .SetCondition(morphtronic::WasInAttackPosition)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetCondition(morphtronic::InDefensePosition)
      .SetTarget([](Effect, Card target) { return morphtronic::Is(target); })
      .SetValue(1)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MORPHTRONIC}};
}

}  // namespace c28124263
