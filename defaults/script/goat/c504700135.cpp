// When this card is destroyed by battle and sent to the Graveyard: you can Special Summon 1
// Zombie monster with 2000 or less DEF from your Deck. If there is none, show your Deck.
#include "families/goat_battle_recruiters.h"

namespace c504700135 {

constexpr Passcode id = 504700135;

static bool spfilter(Card c) {
  return c.IsMonster() && c.IsRace(RACE_ZOMBIE) && c.IsDefenseBelow(2000);
}

static void initial_effect(Card c) {
  goat_battle_recruiters::AddRecruit(c, id, spfilter, /*by_battle=*/true, POS_FACEUP);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700135
