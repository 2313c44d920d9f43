// Pendulum effect: if you have another Igknight card in your Pendulum Zone, you can destroy both
// cards in your Pendulum Zones; add 1 FIRE Warrior monster from your Deck or Graveyard to your
// hand. The card 24019092 has the same text, and this card uses its script.
#include "card_script.h"

namespace c24131534 {

constexpr Passcode id = 24131534;

Module Load() { return {.id = id, .alias_of = 24019092}; }

}  // namespace c24131534
