// All Dinosaurs on the field gain 300 ATK and DEF.
#include "card_script.h"

namespace c10080320 {

constexpr Passcode id = 10080320;

static bool filter(Card c) { return c.IsRace(RACE_DINOSAUR); }

static void initial_effect(Card c) {
  Activation(c).Register();
  aux::AddStatChange(c, LOCATION_FZONE, Side::Both, filter, 300, 300);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10080320
