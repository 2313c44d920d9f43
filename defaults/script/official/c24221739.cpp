// The opponent cannot draw outside the Draw Phase.
#include "card_script.h"

namespace c24221739 {

constexpr Passcode id = 24221739;

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_DRAW, Side::Opponent)
      .SetCondition([](Effect) { return !Duel::IsPhase(PHASE_DRAW); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24221739
