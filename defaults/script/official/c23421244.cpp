// While you have no cards in your hand, this Attack Position card cannot be destroyed by battle.
#include "card_script.h"

namespace c23421244 {

constexpr Passcode id = 23421244;

static bool condition(Effect e) {
  return e.GetHandler().IsAttackPos() &&
         Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_HAND) == 0;
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(condition)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23421244
