// FLIP: place 1 Field Spell from your Deck on top of it. While the listed Field Spell applies, you
// can add it to your hand instead.
#include "card_script.h"
#include "families/flip_monsters.h"

namespace c23927567 {

constexpr Passcode id = 23927567;

static void initial_effect(Card c) {
  flip_monsters::AddDeckTopSearch(c, id, [](Card card) { return card.IsType(TYPE_FIELD); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_NECROVALLEY}};
}

}  // namespace c23927567
