// Once per turn, this card is not destroyed by battle.
#include "card_script.h"

namespace c18325492 {

constexpr Passcode id = 18325492;

static bool by_battle(Effect, Effect, Reason reason) { return (reason & REASON_BATTLE) != 0; }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(1)
      .SetValue(by_battle)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18325492
