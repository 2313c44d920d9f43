// FLIP: Add 1 Equip card from your Deck to your hand. If there is none, show your Deck.
#include "families/goat_monster_searches.h"

namespace c504700120 {

constexpr Passcode id = 504700120;

static bool thfilter(Card c) { return c.IsType(TYPE_EQUIP); }

static void initial_effect(Card c) { goat_monster_searches::SearchOnFlip(c, id, thfilter); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700120
