// When your opponent activates a Spell Card: you can send this card and 1 other Fairy from your
// hand to the Graveyard; negate the activation, and destroy that card.
#include "families/hand_traps.h"

namespace c21074344 {

constexpr Passcode id = 21074344;

static void initial_effect(Card c) {
  hand_traps::FairyNegation(c, id, aux::CanNegateSpellCard).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21074344
