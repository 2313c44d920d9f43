// What the Fusion Monsters that summon themselves by banishing their materials share.
#pragma once

#include "card_script.h"

namespace contact_fusions {

// The player's cards on the field that can be banished for the summon.
inline Group OnField(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_ONFIELD).Where(&Card::IsAbleToRemoveAsCost));
}

// A summoning condition: no effect can Special Summon the monster from these places.
inline Callback NotFrom(Location places) {
  return [places](Effect e) { return !e.GetHandler().IsLocation(places); };
}

}  // namespace contact_fusions
