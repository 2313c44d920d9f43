// Can be treated as 2 Tributes for the Tribute Summon of a Plant monster.
#include "card_script.h"

namespace c23087070 {

constexpr Passcode id = 23087070;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DOUBLE_TRIBUTE)
      .SetValue([](Effect, Card summoned) { return summoned.IsRace(RACE_PLANT); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23087070
