// When this card is destroyed by battle and sent to the Graveyard: you can Special Summon 1 EARTH
// monster with 1500 or less ATK from your Deck in face-up Attack Position. If there is none, show
// your Deck.
#include "families/goat_battle_recruiters.h"

namespace c504700172 {

constexpr Passcode id = 504700172;

static void initial_effect(Card c) {
  goat_battle_recruiters::AddRecruit(c, id,
                                     goat_battle_recruiters::OfAttributeUpTo1500(ATTRIBUTE_EARTH),
                                     /*by_battle=*/false, POS_FACEUP_ATTACK);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700172
