// When your opponent activates a monster effect: you can send this card and 1 other Fairy from your
// hand to the Graveyard; negate the activation, and destroy that card.
#include "families/hand_traps.h"

namespace c17266660 {

constexpr Passcode id = 17266660;

static void initial_effect(Card c) {
  hand_traps::FairyNegation(c, id, aux::CanNegateMonsterEffect).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17266660
