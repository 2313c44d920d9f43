// Your opponent's hand size limit becomes 5.
#include "card_script.h"

namespace c26022485 {

constexpr Passcode id = 26022485;

static void initial_effect(Card c) {
  Activation(c).Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_HAND_LIMIT, Side::Opponent).SetValue(5).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26022485
