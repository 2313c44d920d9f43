// Tribute 2 monsters: the opponent takes 1500 damage.
#include "card_script.h"

namespace c14702066 {

constexpr Passcode id = 14702066;

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::Tribute(2))
      .Does(action::DamageOpponent(1500))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14702066
