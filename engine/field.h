// Positions, control, equip cards, and the checks that keep the field legal.
#pragma once

#include "state.h"

namespace engine {

struct FieldState {};

// Ends the card's bond with the monster that it is equipped to.
void Unequip(Card equip);
// Applies what follows from the state of the duel until nothing more does: negation, control,
// lost equip targets, self-destruction, uniqueness, forced positions, EVENT_ADJUST, and the
// winning conditions. Throws DuelOver when the duel has ended.
void Adjust();

}  // namespace engine
