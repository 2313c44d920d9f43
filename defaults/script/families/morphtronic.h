// What the Morphtronic cards share: effects that work only in Attack or only in Defense Position,
// the record of the position in which a card left the field, and the rule that lets the opponent's
// monsters attack no other monster.
#pragma once

#include "card_script.h"

namespace morphtronic {

inline bool Is(Card c) { return c.IsSetCard(SET_MORPHTRONIC); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

inline bool InAttackPosition(Effect e) { return e.GetHandler().IsAttackPos(); }
inline bool InDefensePosition(Effect e) { return e.GetHandler().IsDefensePos(); }

// Just before this card leaves the field, notes in its label whether it was in Attack Position with
// its effects applying. A trigger that fires once it has left reads the note through
// WasInAttackPosition, with the record as its label object.
inline Effect AddPositionRecord(Card c) {
  return Watcher(c, EVENT_LEAVE_FIELD_P)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation([](const Call& call) {
        Card self = call.Handler();
        call.e.SetLabel(!self.IsDisabled() && self.IsAttackPos() ? 1 : 0);
      })
      .Register();
}

inline bool WasInAttackPosition(const Call& call) {
  return call.e.GetLabelObject<Effect>().GetLabel() == 1;
}

// While the condition holds, your opponent's monsters cannot target any monster for attacks except
// this one.
inline Effect AddAttackMagnet(Card c, bool (*condition)(Effect)) {
  return FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(condition)
      .SetValue([](Effect e, Card target) { return target != e.GetHandler(); })
      .Register();
}

}  // namespace morphtronic
