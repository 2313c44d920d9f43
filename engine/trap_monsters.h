// Traps that are summoned as monsters.
#pragma once

#include "state.h"

namespace engine {

// Puts a Trap Monster back into a Spell & Trap Zone, or into the Graveyard when none is free.
void ReturnTrapMonster(Card card, Position position);

// Does so with those under EFFECT_DISABLE_TRAPMONSTER. True when there were any.
bool ReturnNegatedTrapMonsters();

}  // namespace engine
