// Discard 1 card: destroy all face-up Continuous Traps on the field.
#include "card_script.h"

namespace c13626450 {

constexpr Passcode id = 13626450;

static bool desfilter(Card c) { return c.IsFaceup() && c.IsContinuousTrap(); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCost(Cost::DiscardOther())
      .Does(action::DestroyAll(Anyones(LOCATION_ONFIELD, desfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13626450
