// When this card is destroyed by battle and sent to the Graveyard: you can Special Summon 1
// Insect monster with 1500 or less ATK from your Deck. If there is none, show your Deck.
#include "families/goat_battle_recruiters.h"

namespace c504700162 {

constexpr Passcode id = 504700162;

static bool spfilter(Card c) {
  return c.IsMonster() && c.IsRace(RACE_INSECT) && c.IsAttackBelow(1500);
}

static void initial_effect(Card c) {
  goat_battle_recruiters::AddRecruit(c, id, spfilter, /*by_battle=*/true, POS_FACEUP);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700162
