// Putting cards on the field without a summon.
#pragma once

#include <optional>

#include "state.h"

namespace engine {

// The kind of zone that a card takes when it is sent to `location`.
Location ZoneKindFor(Card card, Location location);
// The place that `chooser` picks, once a Field Spell that is in the way has gone.
std::optional<Place> MakeRoom(Card card, Player chooser, Player player, Location kind, Zones zones);
// Moves the card there by the acting effect. If it is face-up and `enabled`, its effects apply.
void PlaceOnField(Card card, const Place& place, Player mover, bool enabled = true);

}  // namespace engine
