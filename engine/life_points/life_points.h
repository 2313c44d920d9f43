// Life Point costs, as the tolls of an activation need them.
#pragma once

#include <functional>

#include "state.h"

namespace engine {

// What the Life Point costs that the payments pay would take from the player, changed or replaced
// as they would be, found by running the payments without making them. They run as probes do:
// anything else that they would do is a ScriptError.
int RehearsedPayments(Player player, const std::function<void()>& payments);

// While it lasts, the player's Life Points read as that much less, and what an outer one set
// aside stays aside: what the tolls of an activation will take, while its cost and target are
// probed.
class LifePointsSetAside {
 public:
  LifePointsSetAside(Player player, int points);
  LifePointsSetAside(const LifePointsSetAside&) = delete;
  ~LifePointsSetAside();

 private:
  Player player_;
  int points_;
};

}  // namespace engine
