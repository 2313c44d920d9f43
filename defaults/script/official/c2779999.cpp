// When a face-up Plant you control is targeted for an attack: destroy all Attack Position monsters
// your opponent controls.
#include "card_script.h"

namespace c2779999 {

constexpr Passcode id = 2779999;

static bool filter(Card c) { return c.IsFaceup() && c.IsRace(RACE_PLANT); }

static void initial_effect(Card c) {
  Activation(c, EVENT_BE_BATTLE_TARGET)
      .SetCondition(aux::YoursIsAttacked(filter))
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE, &Card::IsAttackPos)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2779999
