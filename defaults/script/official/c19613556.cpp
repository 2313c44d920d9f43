// Destroy all Spells and Traps on the field.
#include "card_script.h"

namespace c19613556 {

constexpr Passcode id = 19613556;

static Query victims(const Call& call) {
  return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler());
}

static void initial_effect(Card c) { Activation(c).Does(action::DestroyAll(victims)).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19613556
