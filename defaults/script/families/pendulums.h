// What the Pendulum monsters of no archetype and their support share.
#pragma once

#include "card_script.h"

namespace pendulums {

inline bool IsPendulum(Card c) { return c.IsType(TYPE_PENDULUM); }
inline bool IsFaceup(Card c) { return c.IsFaceup() && IsPendulum(c); }

// The cards in a player's Pendulum Zones. True when both are there.
struct Scales {
  Card left, right;

  explicit Scales(Player player)
      : left(Duel::GetFieldCard(player, LOCATION_PZONE, 0)),
        right(Duel::GetFieldCard(player, LOCATION_PZONE, 1)) {}
  explicit operator bool() const { return left && right; }
};

}  // namespace pendulums
