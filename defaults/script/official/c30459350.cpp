// Neither player can banish cards.
#include "card_script.h"

namespace c30459350 {

constexpr Passcode id = 30459350;

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E).Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_REMOVE, Side::Both).Register();
  // What other cards look for before they banish.
  PlayerEffect(c, LOCATION_SZONE, Code(id), Side::Both).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30459350
