// FLIP: place 1 Trap from your Deck on top of it. While the listed Field Spell applies, you can add
// it to your hand instead.
#include "card_script.h"
#include "families/flip_monsters.h"

namespace c24140059 {

constexpr Passcode id = 24140059;

static void initial_effect(Card c) { flip_monsters::AddDeckTopSearch(c, id, &Card::IsTrap); }

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_NECROVALLEY}};
}

}  // namespace c24140059
