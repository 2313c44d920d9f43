// Both players keep their hands revealed.
#include "card_script.h"

namespace c20228463 {

constexpr Passcode id = 20228463;

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_PUBLIC)
      .SetTargetRange(LOCATION_HAND, LOCATION_HAND)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20228463
