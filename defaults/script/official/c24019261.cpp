// In Main Phase 2, target 1 Level 4 monster in your Graveyard that was destroyed by an effect this
// turn: Special Summon it.
#include "card_script.h"

namespace c24019261 {

constexpr Passcode id = 24019261;

static bool condition(const Call&) { return Duel::IsPhase(PHASE_MAIN2); }

static bool filter(Card c) {
  return c.IsReason(REASON_DESTROY) && c.IsReason(REASON_EFFECT) && aux::ArrivedThisTurn(c) &&
         c.GetLevel() == 4;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCondition(condition)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24019261
