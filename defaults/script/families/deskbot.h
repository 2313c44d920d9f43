// What the Deskbot cards share: the Pendulum monsters that let their controller Pendulum Summon
// only Deskbot monsters while they are in the Pendulum Zone.
#pragma once

#include "card_script.h"

namespace deskbot {

inline bool IsMember(Card c) { return c.IsSetCard(SET_DESKBOT); }
inline bool IsFaceupMember(Card c) { return c.IsFaceup() && IsMember(c); }

// "You cannot Pendulum Summon monsters, except Deskbot monsters." Other Special Summons stay
// allowed. The card adds its own flags and condition, then registers it.
inline Effect PendulumSummonsOnlyDeskbots(Card c) {
  return PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetTarget([](Effect, Card monster, Player, SummonType type) {
        return !IsMember(monster) && (type & SUMMON_TYPE_PENDULUM) == SUMMON_TYPE_PENDULUM;
      });
}

}  // namespace deskbot
