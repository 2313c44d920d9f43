// Trigger effects: noted when their event happens, and put on a chain in the next window.
#pragma once

#include "events.h"

namespace engine {

// Notes the trigger effects that answer events which happened at one time. This is the one time
// that their conditions are asked.
void NoteTriggers(const std::vector<QueuedEvent>& batch);
// Puts the waiting triggers on the chain: the forced ones of the turn player and of the opponent,
// then the optional ones in the same order. Those that are not activated now are lost.
void PlaceTriggers();

// The EVENT_PHASE effects that have had their turn in one phase.
using PhaseRecord = std::vector<std::pair<Effect, Player>>;
// Runs the next continuous effect of the phase, or else starts a chain with its next trigger
// effect. False when none is left.
bool TakeNextPhaseEffect(const Event& phase, PhaseRecord& done);

}  // namespace engine
