// Target 1 face-down monster: destroy it and banish it. If it was a Flip monster, banish every card
// with its name from both players' Decks, then each player looks at the other's Deck, and both
// Decks are shuffled.
#include "families/goat_removal.h"

namespace c504700116 {

constexpr Passcode id = 504700116;

static bool in_monster_zone(Card c) { return c.IsLocation(LOCATION_MZONE); }

static bool flip_monster(Card c) { return c.IsType(TYPE_FLIP); }

static bool target(const Call& call) { return goat_removal::TargetFaceDown(call, in_monster_zone); }

static void activate(const Call& call) { goat_removal::BanishByName(call, flip_monster); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700116
