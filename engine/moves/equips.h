// Equip cards and their bond with a monster.
#pragma once

#include "state.h"

namespace engine {

// Ends the card's bond with the monster that it is equipped to.
void Unequip(Card equip);

// Destroys the equip cards that lost their monster or no longer fit it. True when there were any.
bool EnforceEquips();

}  // namespace engine
