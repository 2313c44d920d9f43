// Tribute 2 monsters: you gain 1000 Life Points.
#include "card_script.h"

namespace c21297224 {

constexpr Passcode id = 21297224;

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::Tribute(2))
      .Does(action::Recover(1000))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21297224
