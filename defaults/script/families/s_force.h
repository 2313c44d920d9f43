// What the S-Force cards share: the tests of the family's cards and of its face-up monsters, and
// the lock on the attack targets of the opponent's monsters that stand in a watched column.
#pragma once

#include "card_script.h"

namespace s_force {

inline bool Is(Card c) { return c.IsSetCard(SET_S_FORCE); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

// Asked for an opponent's monster, the target keeps it when it stands in a watched column; asked
// for a monster that this attacker might choose, the value forbids it when its being in the kept
// monster's column is `forbidden_inside`.
inline Effect AddColumnAttackLock(Card c, bool forbidden_inside) {
  return FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetTarget([](Effect e, Card attacker) {
        if (!SForce::ColumnTarget(e, attacker)) return false;
        e.SetLabelObject(attacker);
        return true;
      })
      .SetValue([forbidden_inside](Effect e, Card candidate) {
        Card attacker = e.GetLabelObject<Card>();
        if (!attacker) return false;
        return attacker.GetColumnGroup().IsContains(candidate) == forbidden_inside;
      })
      .Register();
}

}  // namespace s_force
