// The end of the duel.
#pragma once

#include "state.h"

namespace engine {

// The player had to draw from an empty Deck.
void LoseByEmptyDeck(Player player);
// Throws DuelOver when somebody has won, or has no Life Points left.
void CheckWinner();

}  // namespace engine
