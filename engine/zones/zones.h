// Which zones of the field can be used.
#pragma once

#include "state.h"

namespace engine {

// The zones (own-side bits of a zone mask: 0-6 or 8-15) in which `card`, coming from where it is,
// could be put on the player's field if `leaving` had left. `location` is LOCATION_MZONE,
// LOCATION_SZONE, LOCATION_PZONE or LOCATION_FZONE. The card may be empty.
Zones FreeZones(Player player, Location location, Card card, const ZoneOptions& options = {});
Zones FreeZones(Player player, Location location, Card card, const ZoneOptions& options,
                const Group& leaving);
// Lets `chooser` pick one of the free zones; its sequence, or -1 when there is none.
int ChooseZone(Player chooser, Player player, Location location, Card card,
               Zones zones = ZONES_ALL);
// Sends away the player's Field Spell, to make room for a new one.
void VacateFieldZone(Player player);

// How many more cards fit there. Negative when an effect allows fewer than there are.
int RoomIn(Player player, Location location, Card card, const ZoneOptions& options = {});
int RoomIn(Player player, Location location, Card card, const ZoneOptions& options,
           const Group& leaving);
// The rules of this duel provide the zone. `row` is LOCATION_MZONE or LOCATION_SZONE.
bool ZoneExists(Location row, int sequence);
// The zones of both rows (own-side bits of a zone mask) that the rules of this duel provide: those
// that ZoneExists holds for.
Zones ExistingZones();
// It exists, is empty and is not disabled.
bool IsZoneOpen(Player player, Location row, int sequence);
// The sequence of the left (0) or right (1) Pendulum Zone; -1 when the rules have none.
int PendulumSequence(int side);

}  // namespace engine
