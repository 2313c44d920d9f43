// Can be treated as 2 Tributes for the Tribute Summon of a LIGHT monster.
#include "card_script.h"

namespace c17444133 {

constexpr Passcode id = 17444133;

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DOUBLE_TRIBUTE)
      .SetValue([](Effect, Card summoned) { return summoned.IsAttribute(ATTRIBUTE_LIGHT); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17444133
