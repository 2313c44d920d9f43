// All Fish, Sea Serpent, Thunder and Aqua monsters on the field gain 200 ATK and DEF. All Machine
// and Pyro monsters on the field lose 200 ATK and DEF.
#include "card_script.h"

namespace c22702055 {

constexpr Passcode id = 22702055;

static int value(Effect, Card c) {
  if (c.IsRace(RACE_FISH | RACE_SEASERPENT | RACE_THUNDER | RACE_AQUA)) return 200;
  return c.IsRace(RACE_MACHINE | RACE_PYRO) ? -200 : 0;
}

static void initial_effect(Card c) {
  Activation(c).Register();
  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, {}, value, value);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22702055
