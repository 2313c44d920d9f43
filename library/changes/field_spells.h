// Putting a Field Spell on the field by an effect.
#pragma once

#include "script_api.h"

namespace Duel {

// Puts the card face-up in the player's Field Zone, in place of the one there. With `to`, the
// player places it in that player's zone.
bool PlaceFieldSpell(Card card, Player player, Player to = PLAYER_NONE);
// Places it for `call.tp` and pays its activation's cost and count. No chain link is made, so what
// the card would do "when this card is activated" does not apply.
bool ActivateFieldSpell(Card card, const Call& call);

}  // namespace Duel
