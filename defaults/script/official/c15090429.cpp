// Can be treated as 2 Tributes for the Tribute Summon of a WIND monster.
#include "card_script.h"

namespace c15090429 {

constexpr Passcode id = 15090429;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DOUBLE_TRIBUTE)
      .SetValue([](Effect, Card summoned) { return summoned.IsAttribute(ATTRIBUTE_WIND); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15090429
