// FLIP: Add 1 card of its archetype from your Deck to your hand. If there is none, show your Deck.
#include "families/goat_monster_searches.h"

namespace c504700146 {

constexpr Passcode id = 504700146;
constexpr Archetype kArchetype{0x52};

static bool thfilter(Card c) { return c.IsSetCard(kArchetype); }

static void initial_effect(Card c) { goat_monster_searches::SearchOnFlip(c, id, thfilter); }

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {kArchetype}};
}

}  // namespace c504700146
