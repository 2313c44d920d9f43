// Negated and forbidden cards.
#pragma once

#include "state.h"

namespace engine {

struct NegationState {
  Cards negated;
  Cards forbidden;
  int settled_at = 0;  // the last field id issued when the marks were last brought up to date
  // The duel's counts when a look found both marks at rest without asking a script. All that such a
  // look reads changes only with one of them, so while none has moved the look is not made again.
  struct Counts {
    std::uint64_t changes = ~std::uint64_t{0};
    std::uint64_t index = 0;
    std::uint64_t monsters = 0;
    std::uint64_t equips = 0;
    bool operator==(const Counts&) const = default;
  } at_rest;
};

// Brings STATUS_DISABLED, `forbidden` and granted effects up to date for all cards, with the resets
// that follow. True when anything changed.
bool RefreshNegationAndGrants();
// The next refresh looks at every card, even if nothing that it reads seems to have changed.
void ForgetNegationAtRest();
// The counts that a look at rest is kept with: while they stay the same, nothing that such a look
// reads has changed.
NegationState::Counts RestCountsNow();

}  // namespace engine
