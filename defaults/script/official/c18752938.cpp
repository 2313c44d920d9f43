// Special Summon 1 Level 2 or lower Plant monster from your hand.
#include "card_script.h"

namespace c18752938 {

constexpr Passcode id = 18752938;

static bool filter(Card c) { return c.IsLevelBelow(2) && c.IsRace(RACE_PLANT); }

static void initial_effect(Card c) {
  Activation(c).Does(action::Summon(Yours(LOCATION_HAND, filter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18752938
