// Monsters that are not Effect Monsters are unaffected by Spell effects.
#include "card_script.h"

namespace c20065549 {

constexpr Passcode id = 20065549;

static bool filter(Card c) { return !c.IsType(TYPE_EFFECT); }

static bool immval(Effect, Effect applying) { return applying.IsSpellEffect(); }

static void initial_effect(Card c) {
  Activation(c).Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_IMMUNE_EFFECT, Side::Both, filter)
      .SetValue(immval)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20065549
