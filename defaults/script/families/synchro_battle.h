// What the Synchro Monsters with battle and destruction triggers share.
#pragma once

#include "card_script.h"

namespace synchro_battle {

inline bool SentToGraveByBattle(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && call.Handler().IsReason(REASON_BATTLE);
}

}  // namespace synchro_battle
