// Counters on cards.
#pragma once

#include "state.h"

namespace engine {

// Takes off the counters that a negated card cannot keep.
void DropFragileCounters(Card card);

}  // namespace engine
