// Finding and picking a set of Tributes.
#pragma once

#include "state.h"

namespace engine {

// The cards that may be Tributed, and which sets of them will do.
struct Offering {
  Cards pool;
  int most;  // cards in a set
  GroupCheck accepts;
};

// Where the monster is to go that the Tributes are for.
struct Destination {
  Card monster;
  Player field;
  ZoneOptions options;

  bool IsFree() const;
  bool IsFreeWithout(const Group& leaving) const;
};

// Whether cards of the pool, from `next` on, can be added to `chosen` so that it will do.
bool CanComplete(const Offering& offering, const Group& chosen, std::size_t next = 0);
// One card at a time, never offering one that leads nowhere.
Group PickOneByOne(Player player, const Offering& offering, bool cancelable);
// In one choice, where any cards of the pool will do.
Group PickAny(Player player, const Cards& pool, int min, int max);

// A script may leave out the upper bound, which is then the lower one.
template <class Options>
Options WithMax(Options options) {
  options.max = std::max(options.min, options.max);
  return options;
}

}  // namespace engine
