// Destroy all face-up Fiend monsters on the field.
#include "card_script.h"

namespace c26725158 {

constexpr Passcode id = 26725158;

static bool desfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_FIEND); }

static void initial_effect(Card c) {
  Activation(c).Does(action::DestroyAll(Anyones(LOCATION_MZONE, desfilter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26725158
