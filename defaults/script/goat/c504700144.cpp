// When this card is sent from the field to the Graveyard: add 1 monster with 1500 or less DEF from
// your Deck to your hand. If there is none, show your Deck.
#include "families/goat_monster_searches.h"

namespace c504700144 {

constexpr Passcode id = 504700144;

static bool thfilter(Card c) { return c.IsMonster() && c.IsDefenseBelow(1500); }

static void initial_effect(Card c) {
  goat_monster_searches::SearchOnLeavingForGrave(c, id, thfilter);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700144
