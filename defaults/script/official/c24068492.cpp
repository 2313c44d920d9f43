// Inflict 500 damage to the opponent for each monster they control.
#include "card_script.h"
#include "families/damage_and_recovery.h"

namespace c24068492 {

constexpr Passcode id = 24068492;

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_DRAW_PHASE)
      .Does(damage_and_recovery::PerCard(CATEGORY_DAMAGE, 500, Theirs(LOCATION_MZONE)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24068492
