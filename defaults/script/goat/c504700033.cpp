// When this card is destroyed by battle and sent to the Graveyard: gain 1000 Life Points, then you
// can Special Summon any number of copies of the named monster from your Deck in face-down Defense
// Position. If you do and there is none, show your Deck.
#include "families/goat_battle_recruiters.h"

namespace c504700033 {

constexpr Passcode id = 504700033;
constexpr Passcode kCopy = 22567609;

static void initial_effect(Card c) {
  goat_battle_recruiters::AddCopiesRecruit(
      c, id, kCopy, {CATEGORY_RECOVER, /*to_opponent=*/false, 1000, goat_battle_recruiters::Gain},
      POS_FACEDOWN_DEFENSE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCopy}}; }

}  // namespace c504700033
