// When effects, flags and card relations end.
#pragma once

#include "state.h"

namespace engine {

// These things happened to the card: RESET_LEAVE, RESET_TOGRAVE, RESET_DISABLE ...
void ResetByEvent(Card card, ResetFlags happened);
// The phase is over, its trigger effects included.
void ResetAtPhase(Phase phase);
void ResetAtChainEnd();

}  // namespace engine
