// Destroy all face-up Rock monsters on the field.
#include "card_script.h"

namespace c20101223 {

constexpr Passcode id = 20101223;

static bool desfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_ROCK); }

static void initial_effect(Card c) {
  Activation(c).Does(action::DestroyAll(Anyones(LOCATION_MZONE, desfilter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20101223
