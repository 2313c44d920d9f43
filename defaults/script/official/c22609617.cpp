// Control of this card cannot change. Can attack twice in each Battle Phase.
#include "card_script.h"

namespace c22609617 {

constexpr Passcode id = 22609617;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_CHANGE_CONTROL).WhileIn(LOCATION_MZONE).Register();
  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22609617
