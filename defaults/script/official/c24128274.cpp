// While the listed Field Spell applies, this card is unaffected by Spell effects.
#include "card_script.h"

namespace c24128274 {

constexpr Passcode id = 24128274;

static bool condition(Effect) { return Duel::IsEnvironment(CARD_UMI); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(condition)
      .SetValue([](Effect, Effect other) { return other.IsSpellEffect(); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_UMI}}; }

}  // namespace c24128274
