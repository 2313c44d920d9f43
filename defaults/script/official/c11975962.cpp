// Tribute 1 Hieratic monster, then target 1 card your opponent controls; banish it.
#include "families/hieratic.h"

namespace c11975962 {

constexpr Passcode id = 11975962;

static bool cost(const Call& call) { return aux::PayWithTributes(call, {.filter = hieratic::Is}); }

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCost(cost)
      .Does(action::BanishTarget(Theirs(LOCATION_ONFIELD)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11975962
