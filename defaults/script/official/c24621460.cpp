// This card must attack, if able. When this face-up card is chosen as an attack target: change its
// battle position. You can Normal Summon 1 Karakuri monster in addition to your Normal Summon each
// turn.
#include "families/karakuri.h"

namespace c24621460 {

constexpr Passcode id = 24621460;

static void posop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) step::SwitchPosition(c);
}

static void initial_effect(Card c) {
  karakuri::AddMustAttack(c);
  ForcedTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetOperation(posop)
      .Register();
  FieldEffect(c, LOCATION_MZONE, EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 1))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(karakuri::Is))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KARAKURI}};
}

}  // namespace c24621460
