// When this card is destroyed by battle and sent to the Graveyard: you can Special Summon any
// number of copies of the named monster from your Deck. If there is none, show your Deck.
#include "families/goat_battle_recruiters.h"

namespace c504700034 {

constexpr Passcode id = 504700034;
constexpr Passcode kCopy = 22873798;

static bool spfilter(Card c) { return c.IsCode(kCopy); }

static void initial_effect(Card c) {
  goat_battle_recruiters::AddRecruit(c, id, spfilter, /*by_battle=*/true, POS_FACEUP,
                                     /*several=*/true);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {}}; }

}  // namespace c504700034
