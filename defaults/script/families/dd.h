// What the DD, DDD and Dark Contract cards share.
#pragma once

#include "card_script.h"

namespace dd {

inline bool IsDD(Card c) { return c.IsSetCard(SET_DD); }
inline bool IsDDD(Card c) { return c.IsSetCard(SET_DDD); }
inline bool IsContract(Card c) { return c.IsSetCard(SET_DARK_CONTRACT); }
inline bool IsFaceupDD(Card c) { return c.IsFaceup() && IsDD(c); }

// A Dark Contract Continuous Spell or Trap that a player may place face-up without activating it.
inline bool IsPlaceableContract(Card c, Player player) {
  return IsContract(c) && c.IsContinuousSpellTrap() && !c.IsForbidden() &&
         c.CheckUniqueOnField(player);
}

// While this card is in the Pendulum Zone, its controller cannot Pendulum Summon, except DD
// monsters. It holds even while its effects are negated.
inline void LockPendulumSummons(Card c) {
  PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CANNOT_NEGATE)
      .SetTarget([](Effect, Card monster, Player, SummonType type) {
        return !IsDD(monster) && (type & SUMMON_TYPE_PENDULUM) == SUMMON_TYPE_PENDULUM;
      })
      .Register();
}

// Places a card face-up in a zone of its player's without activating it.
inline bool Place(Card card, Player player, Location location) {
  return Duel::MoveToField(card, player, {.location = location});
}

}  // namespace dd
