// All Dinosaurs, Zombies and Rocks on the field gain 200 ATK and DEF.
#include "card_script.h"

namespace c23424603 {

constexpr Passcode id = 23424603;

static bool filter(Card c) { return c.IsRace(RACE_DINOSAUR | RACE_ZOMBIE | RACE_ROCK); }

static void initial_effect(Card c) {
  Activation(c).Register();
  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, filter, 200, 200);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23424603
