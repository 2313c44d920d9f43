// Zones and Link markers as card texts speak of them.
#pragma once

#include "script_api.h"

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

}  // namespace aux
