// Zones and Link markers as card texts speak of them, Field Spells, and banishing for a while.
#pragma once

#include "auxiliary.h"

namespace Duel {

// Puts the card face-up in the player's Field Zone, in place of the one there. With `to`, the
// player places it in that player's zone.
bool PlaceFieldSpell(Card card, Player player, Player to = PLAYER_NONE);
// Places it for `call.tp` and pays its activation's cost and count. No chain link is made, so what
// the card would do "when this card is activated" does not apply.
bool ActivateFieldSpell(Card card, const Call& call);

}  // namespace Duel

namespace aux {

// The card stands in one of the zones, as the player sees them.
bool IsZone(Card card, Zones zones, Player player);

// "This card moves to an adjacent Main Monster Zone."
bool seqmovcon(const Call& call);
void seqmovop(const Call& call);

// The player's Main Monster Zones that the Link monsters passing the filter point to.
Zones GetMMZonesPointedTo(Player player, const Filter& filter = {});

// Those of the cards that pass the filter and stand in a zone that `link` points to.
Group zptgroup(const Group& cards, const Filter& filter, Card link);
bool zptgroupcon(const Group& cards, const Filter& filter, Card link);
// A condition: the event's cards hold such a one for the effect's card.
Callback zptcon(Filter filter = {});

// Banishes the cards until the delay ends; then its operation, by default DefaultFieldReturnOp,
// gets those still banished. Returns the effect that waits, or none when nothing was banished.
// POS_NONE keeps each card's face.
Effect RemoveUntil(const Group& cards, Reason reason, const Call& call, Delay delay,
                   Position position = POS_NONE);
// Returns the cards to the field. A player with too few zones picks which of them come back.
void DefaultFieldReturnOp(const Group& cards, const Call& call);

}  // namespace aux
