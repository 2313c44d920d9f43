// Destroy all monsters your opponent controls.
#include "card_script.h"

namespace c12580477 {

constexpr Passcode id = 12580477;

static void initial_effect(Card c) {
  Activation(c).Does(action::DestroyAll(Theirs(LOCATION_MZONE))).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12580477
