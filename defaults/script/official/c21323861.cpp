// Destroy all face-up Machine monsters on the field.
#include "card_script.h"

namespace c21323861 {

constexpr Passcode id = 21323861;

static bool desfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_MACHINE); }

static void initial_effect(Card c) {
  Activation(c).Does(action::DestroyAll(Anyones(LOCATION_MZONE, desfilter))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21323861
