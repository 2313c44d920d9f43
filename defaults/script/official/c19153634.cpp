// You choose the targets of the opponent's attacks.
#include "card_script.h"

namespace c19153634 {

constexpr Passcode id = 19153634;

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_PATRICIAN_OF_DARKNESS, Side::Opponent).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19153634
