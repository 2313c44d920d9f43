// Negated and forbidden cards.
#pragma once

#include "state.h"

namespace engine {

struct NegationState {
  Cards negated;
  Cards forbidden;
};

// Brings STATUS_DISABLED, `forbidden` and granted effects up to date for all cards, with the resets
// that follow. True when anything changed.
bool RefreshNegationAndGrants();

}  // namespace engine
