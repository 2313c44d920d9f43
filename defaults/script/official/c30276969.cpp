// Cannot be destroyed by battle with a Level 4 or higher monster.
#include "card_script.h"

namespace c30276969 {

constexpr Passcode id = 30276969;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetValue([](Effect, Card opposing) { return opposing.IsLevelAbove(4); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30276969
