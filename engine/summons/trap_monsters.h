// Traps that are summoned as monsters.
#pragma once

#include "state.h"

namespace engine {

// Whether a monster on the field holds a Spell & Trap Zone too, as a Trap Monster does under the
// older rules.
bool HoldsSpellZone(Card card);

// Puts a Trap Monster back into a Spell & Trap Zone, or into the Graveyard when none is free.
void ReturnTrapMonster(Card card, Position position);

// Does so with those under EFFECT_DISABLE_TRAPMONSTER. True when there were any.
bool ReturnNegatedTrapMonsters();

}  // namespace engine
