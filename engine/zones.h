// Which zones of the field can be used.
#pragma once

#include "state.h"

namespace engine {

// The zones (own-side bits of a zone mask: 0-6 or 8-15) in which `card`, coming from where it is,
// could be put on the player's field if `leaving` had left. `location` is LOCATION_MZONE,
// LOCATION_SZONE, LOCATION_PZONE or LOCATION_FZONE. The card may be empty.
Zones FreeZones(Player player, Location location, Card card, const ZoneOptions& options = {},
                const Group& leaving = {});
// Lets `chooser` pick one of the free zones; its sequence, or -1 when there is none.
int ChooseZone(Player chooser, Player player, Location location, Card card,
               Zones zones = ZONES_ALL);
// Sends away the Field Spells that a new one of this player replaces.
void VacateFieldZone(Player player);

}  // namespace engine
