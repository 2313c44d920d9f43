// A monster that this card destroys by battle is banished.
#include "card_script.h"

namespace c16475472 {

constexpr Passcode id = 16475472;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_BATTLE_DESTROY_REDIRECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue(LOCATION_REMOVED)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16475472
