// The field as a grid: Link markers and columns.
#pragma once

#include "state.h"

namespace engine {

// The zones that the Link monsters of both players point to, seen from `viewer`, without `leaving`.
Zones ZonesPointedTo(Player viewer, const Group& leaving);
// Whether `card`, put in that Extra Monster Zone of the player, would be joined by co-links to the
// monster in the other one.
bool WouldExtraLink(Card card, Player player, int sequence, const Group& leaving);

}  // namespace engine
