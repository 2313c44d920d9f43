// A card's present properties, negation, and what is tied to it.
#pragma once

#include "state.h"

namespace engine {

struct PropertyState {
  Cards negated;
  Cards forbidden;
  struct Grant {
    Effect giver;
    Card receiver;
    Effect copy;  // of the giver's label object, on the receiver
  };
  std::vector<Grant> grants;
  int last_copy_id = 0;
};

// Brings STATUS_DISABLED, `forbidden` and granted effects up to date for all cards, with the resets
// that follow. True when anything changed.
bool RefreshNegationAndGrants();
// The card left its place: its counters and its card targets, in both directions, are gone.
void DropCountersAndTargets(Card card);
// Takes off the counters that a negated card cannot keep.
void DropFragileCounters(Card card);

}  // namespace engine
