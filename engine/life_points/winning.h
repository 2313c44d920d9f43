// The end of the duel.
#pragma once

#include "state.h"

namespace engine {

// The player had to draw from an empty Deck.
void LoseByEmptyDeck(Player player);
// Ends the duel when somebody has won, or has no Life Points left. From then on each step of the
// duel returns as soon as it sees that the duel has ended, without doing anything more.
void CheckWinner();

}  // namespace engine
