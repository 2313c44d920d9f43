// Neither player can Tribute cards.
#include "card_script.h"

namespace c29549364 {

constexpr Passcode id = 29549364;

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_RELEASE, Side::Both).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29549364
