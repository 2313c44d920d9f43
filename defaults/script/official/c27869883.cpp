// Tribute 1 face-up DARK monster: the opponent takes 800 damage.
#include "card_script.h"

namespace c27869883 {

constexpr Passcode id = 27869883;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_DARK); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::Tribute(1, cfilter))
      .Does(action::DamageOpponent(800))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27869883
