// Negated and forbidden cards.
#pragma once

#include "state.h"

namespace engine {

struct NegationState {
  Cards negated;
  Cards forbidden;
  int settled_at = 0;  // the last field id issued when the marks were last brought up to date
};

// Brings STATUS_DISABLED, `forbidden` and granted effects up to date for all cards, with the resets
// that follow. True when anything changed.
bool RefreshNegationAndGrants();

}  // namespace engine
