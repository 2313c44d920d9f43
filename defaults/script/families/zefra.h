// What the Zefra cards share: the Pendulum Scale that lets its controller Pendulum Summon only
// Zefra monsters and those of the card's partner archetype.
#pragma once

#include "card_script.h"

namespace zefra {

inline bool Is(Card c) { return c.IsSetCard(SET_ZEFRA); }

// "You cannot Pendulum Summon monsters, except Zefra monsters and `partner` monsters. This effect
// cannot be negated." Other Special Summons stay allowed.
inline Effect AddPendulumLock(Card c, Archetype partner) {
  return PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CANNOT_NEGATE)
      .SetTarget([partner](Effect, Card monster, Player, SummonType type) {
        return (type & SUMMON_TYPE_PENDULUM) == SUMMON_TYPE_PENDULUM &&
               !monster.IsSetCard({SET_ZEFRA, partner});
      })
      .Register();
}

}  // namespace zefra
