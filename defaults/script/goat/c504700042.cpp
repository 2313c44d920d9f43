// FLIP: Select 1 Trap from your Deck and place it on top of your Deck. If the Graveyard is
// guarded, you can add it to your hand instead. If there is none, show your Deck.
#include "families/goat_monster_searches.h"

namespace c504700042 {

constexpr Passcode id = 504700042;

static void operation(const Call& call) {
  goat_monster_searches::StackOrAdd(call, id, &Card::IsTrap);
}

static void initial_effect(Card c) {
  FlipEffect(c).SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH).SetOperation(operation).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_NECROVALLEY}};
}

}  // namespace c504700042
