// What the Ancient Gear cards share.
#pragma once

#include "card_script.h"

namespace ancient_gear {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ANCIENT_GEAR); }
inline bool IsMonster(Card c) { return IsMember(c) && c.IsMonster(); }

// Activations that the opponent cannot make while an Ancient Gear monster attacks.
inline bool IsSpellTrapCard(Effect, Effect re) { return re.IsHasType(EFFECT_TYPE_ACTIVATE); }
inline bool IsMonsterEffect(Effect, Effect re) { return re.IsMonsterEffect(); }

// While this card attacks, the opponent cannot activate what `forbidden` names. Back on the field
// after it left, it is a new card and no attacker, though the battle still names it.
inline void AddAttackLock(Card c, bool (*forbidden)(Effect, Effect)) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition([](Effect e) { return step::BattlingAttacker() == e.GetHandler(); })
      .SetValue(forbidden)
      .Register();
}

}  // namespace ancient_gear
