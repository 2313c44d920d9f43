// While you control another face-up Naturia monster, your opponent cannot target this card for
// attacks. Battle damage that you would take from battles involving your other face-up Naturia
// monsters is inflicted on your opponent instead.
#include "families/naturia.h"

namespace c17285476 {

constexpr Passcode id = 17285476;

static bool guarded(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetOwnerPlayer(), LOCATION_MZONE)
                                          .Where(naturia::IsFaceupMonster)
                                          .Except(e.GetHandler()));
}

static bool reflected(Effect e, Card c) {
  return naturia::IsFaceupMonster(c) && c != e.GetHandler();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(guarded)
      .SetValue(aux::imval1)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_REFLECT_BATTLE_DAMAGE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(reflected)
      .SetValue(1)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c17285476
