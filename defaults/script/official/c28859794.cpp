// Twice per turn, this card is not destroyed by battle.
#include "card_script.h"

namespace c28859794 {

constexpr Passcode id = 28859794;

static bool by_battle(Effect, Effect, Reason reason) { return (reason & REASON_BATTLE) != 0; }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(2)
      .SetValue(by_battle)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28859794
