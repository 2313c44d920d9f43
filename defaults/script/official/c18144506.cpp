// Destroy all Spells and Traps your opponent controls.
#include "card_script.h"

namespace c18144506 {

constexpr Passcode id = 18144506;

static Query victims(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler());
}

static void initial_effect(Card c) { Activation(c).Does(action::DestroyAll(victims)).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18144506
