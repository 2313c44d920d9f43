// What the Springans cards share: the monster that attaches itself to a Springans Xyz monster from
// the hand, the field or the Graveyard.
#pragma once

#include "card_script.h"

namespace springans {

inline constexpr Passcode kFieldSpell = 60884672;

inline bool Is(Card c) { return c.IsSetCard(SET_SPRINGANS); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

inline Query XyzMonsters(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && Is(c) && c.IsType(TYPE_XYZ);
  });
}

inline bool AttachTarget(const Call& call) {
  if (call.chkc) return XyzMonsters(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(XyzMonsters(call));
  step::Target(call.tp, HINTMSG_TARGET, XyzMonsters(call));
  if (call.Handler().IsLocation(LOCATION_GRAVE)) {
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  }
  return true;
}

inline void AttachOperation(const Call& call) {
  Card c = call.Handler();
  Card tc = Duel::GetFirstTarget();
  if (c.IsRelateToEffect(call.e) && tc && tc.IsRelateToEffect(call.e) &&
      !tc.IsImmuneToEffect(call.e)) {
    Duel::Overlay(tc, c);
  }
}

// "You can target 1 Springans Xyz monster you control; attach this card from your hand, field or
// Graveyard to it as material."
inline Effect AddAttachSelf(Card c, Passcode id) {
  return Ignition(c, LOCATION_GRAVE | LOCATION_HAND | LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(AttachTarget)
      .SetOperation(AttachOperation)
      .Register();
}

}  // namespace springans
