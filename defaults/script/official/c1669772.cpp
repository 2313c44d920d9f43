// Discard 1 card: destroy all face-up Continuous Spells on the field.
#include "card_script.h"

namespace c1669772 {

constexpr Passcode id = 1669772;

static bool desfilter(Card c) { return c.IsFaceup() && c.IsContinuousSpell(); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCost(Cost::DiscardOther())
      .Does(action::DestroyAll(Anyones(LOCATION_SZONE, desfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1669772
