// Target 1 monster in your Graveyard that was destroyed by battle this turn: Special Summon it.
#include "card_script.h"

namespace c21636650 {

constexpr Passcode id = 21636650;

static bool filter(Card c) { return aux::ArrivedThisTurn(c) && c.IsReason(REASON_BATTLE); }

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21636650
