// What the monsters with rules about being material share.
#pragma once

#include "card_script.h"

namespace material_rules {

// On EVENT_BE_MATERIAL: the card served that kind of summon, and is in the Graveyard now.
inline bool SentToGraveFor(const Call& call, Reason summon) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && call.r == summon;
}

}  // namespace material_rules
