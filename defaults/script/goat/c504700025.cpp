// Target 1 face-down card in the Spell & Trap Zone: destroy it and banish it. If it was a Trap,
// banish every card with its name from both players' Decks, then each player looks at the other's
// Deck, and both Decks are shuffled.
#include "families/goat_removal.h"

namespace c504700025 {

constexpr Passcode id = 504700025;

static bool in_spell_trap_zone(Card c) { return c.GetLocation() == LOCATION_SZONE; }

static bool target(const Call& call) {
  return goat_removal::TargetFaceDown(call, in_spell_trap_zone);
}

static void activate(const Call& call) { goat_removal::BanishByName(call, &Card::IsTrap); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700025
