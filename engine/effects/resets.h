// When effects, flags and card relations end.
#pragma once

#include "state.h"

namespace engine {

// These things happened to the card: RESET_LEAVE, RESET_TOGRAVE, RESET_DISABLE ...
// Effects and flags with an id above spare_after, when it is not 0, are kept.
void ResetByEvent(Card card, ResetFlags happened, int spare_after = 0);
// The phase is over, its trigger effects included.
void ResetAtPhase(Phase phase);
void ResetAtChainEnd();

}  // namespace engine
