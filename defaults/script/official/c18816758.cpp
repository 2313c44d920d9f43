// Return 1 Tribute Summoned Steelswarm monster you control to the hand, then target 1 card your
// opponent controls; destroy it.
#include "families/lswarm.h"

namespace c18816758 {

constexpr Passcode id = 18816758;

static void initial_effect(Card c) {
  Activation(c)
      .SetCost(lswarm::ReturnTributedCost)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_STEELSWARM}};
}

}  // namespace c18816758
