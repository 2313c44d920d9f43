// When this card is destroyed by battle and sent to the Graveyard: inflict 500 damage to your
// opponent, then you can Special Summon any number of copies of the named monster from your Deck in
// face-up Attack Position. If you do and there is none, show your Deck.
#include "families/goat_battle_recruiters.h"

namespace c504700167 {

constexpr Passcode id = 504700167;
constexpr Passcode kCopy = 95178994;

static void initial_effect(Card c) {
  goat_battle_recruiters::AddCopiesRecruit(
      c, id, kCopy, {CATEGORY_DAMAGE, /*to_opponent=*/true, 500, goat_battle_recruiters::Burn},
      POS_FACEUP_ATTACK);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kCopy}}; }

}  // namespace c504700167
