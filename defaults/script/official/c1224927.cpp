// When an opponent's monster declares an attack: destroy all other Spells and Traps on the field.
#include "card_script.h"

namespace c1224927 {

constexpr Passcode id = 1224927;

static Query others(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler());
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(aux::InOpponentsTurn)
      .Does(action::DestroyAll(others))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1224927
