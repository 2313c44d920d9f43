// What each player did this turn, by the engine's counts and by the scripts' own.
#pragma once

#include "state.h"

namespace engine {

struct ActivityState {
  struct Counter {
    Passcode code;
    Activity activity;
    Callback allowed;
    PerPlayer<bool> happened = {};
    PerPlayer<std::vector<int>> chain_ids = {};  // of the activations counted
  };

  PerPlayer<std::array<int, ACTIVITY_CHAIN + 1>> counts;
  std::vector<Counter> counters;
};

// Counts a summon or an attack of `card`, or with no card a Battle Phase.
void CountActivity(Player player, Activity activity, Card card = {});
// Counts one summon of several monsters.
void CountActivity(Player player, Activity activity, const Cards& cards);
// Counts an activation for the ACTIVITY_CHAIN counters; `negated` takes it back.
void CountActivation(Player player, Effect effect, int chain_id, bool negated = false);
void RenewActivitiesForTurn();

}  // namespace engine
