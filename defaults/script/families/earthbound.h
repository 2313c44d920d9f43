// The Earthbound monsters, and the Earthbound Immortals that only one field spell keeps alive.
#pragma once

#include "card_script.h"

namespace earthbound {

inline bool IsImmortal(Card c) { return c.IsSetCard(SET_EARTHBOUND_IMMORTAL); }

inline bool FacedByImmortal(Player tp) {
  return Duel::IsExistingMatchingCard(
      Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && IsImmortal(c); }));
}

inline bool NoFieldSpell(Effect e) {
  if (e.GetHandler().IsStatus(STATUS_BATTLE_DESTROYED)) return false;
  return !Duel::IsExistingMatchingCard(Both(LOCATION_FZONE).Where(&Card::IsFaceup));
}

// Only one Earthbound Immortal on the field; destroyed with no face-up Field Spell; cannot be
// attacked; may attack directly.
inline void AddImmortalFrame(Card c) {
  c.SetUniqueOnField(Side::Both, IsImmortal, LOCATION_MZONE);
  SingleEffect(c, EFFECT_SELF_DESTROY)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(NoFieldSpell)
      .Register();
  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::imval2)
      .Register();
  SingleEffect(c, EFFECT_DIRECT_ATTACK).Register();
}

}  // namespace earthbound
