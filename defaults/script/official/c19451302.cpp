// Attack Position monsters with 0 ATK your opponent controls cannot be destroyed by battle with a
// Reptilianne monster.
#include "families/reptilianne.h"

namespace c19451302 {

constexpr Passcode id = 19451302;

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget([](Effect, Card m) { return m.GetAttack() == 0 && m.IsAttackPos(); })
      .SetValue(aux::TargetBoolFunction(reptilianne::Is))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_REPTILIANNE}};
}

}  // namespace c19451302
