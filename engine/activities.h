// What each player did this turn, by the engine's counts and by the scripts' own.
#pragma once

#include "state.h"

namespace engine {

struct ActivityState {};

// Counts a summon or an attack of `card`, or with no card a Battle Phase.
void CountActivity(Player player, Activity activity, Card card = {});
// Counts an activation for the ACTIVITY_CHAIN counters; `negated` takes it back.
void CountActivation(Player player, Effect effect, int chain_id, bool negated = false);

}  // namespace engine
