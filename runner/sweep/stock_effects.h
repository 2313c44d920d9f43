// The effects of cards that have no script.
#pragma once

#include "deeds.h"

namespace runner {

// Gives the card the procedures of its type: a Synchro Monster can be Synchro Summoned, an Equip
// Spell equips, every Spell and Trap can be activated. With a deed, it gets an effect that does it.
void GiveStockEffects(Card card, const Deed* deed, Dice& dice, Location near);

}  // namespace runner
