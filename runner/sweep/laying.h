// Putting new cards on their owner's side as play could have left them.
#pragma once

#include "dice.h"

namespace runner {

bool CanLieIn(CardType type, Location place);

// Lays the card in the place or, when it cannot lie there, in the nearest one where it can.
// `hidden` is the chance that a monster on the field is face-down.
void Lay(Card card, Location place, Dice& dice, int hidden = 15);
void LayUnder(Card material, Card xyz);
void LayEquipped(Card equip, Card monster, Dice& dice);

// A monster that can be in that place only as an equip card.
bool NeedsHost(Card monster, Location place);
// Lays `host` in a Monster Zone, and the card under it (LOCATION_OVERLAY) or equipped to it.
void LayWithHost(Card card, Card host, Location place, Dice& dice);

}  // namespace runner
