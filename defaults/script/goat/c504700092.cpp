// When this card is Normal or Flip Summoned: you can add 1 Ritual Spell from your Deck to your
// hand. If there is none, show your Deck.
#include "families/goat_monster_searches.h"

namespace c504700092 {

constexpr Passcode id = 504700092;

static bool thfilter(Card c) { return c.GetType() == (TYPE_SPELL | TYPE_RITUAL); }

static void initial_effect(Card c) { goat_monster_searches::SearchOnSummon(c, id, thfilter); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700092
