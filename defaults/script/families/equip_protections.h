// Shared by the equip cards that prevent or replace a destruction.
#pragma once

#include "card_script.h"

namespace equip_protections {

// A value of EFFECT_INDESTRUCTABLE_COUNT or EFFECT_DESTROY_SUBSTITUTE.
inline bool ByBattle(Effect, Effect, Reason r) { return r & REASON_BATTLE; }

// About to be destroyed by an effect, and not in another card's place.
inline bool IsDoomedByEffect(Card c) {
  return c.IsReason(REASON_EFFECT) && !c.IsReason(REASON_REPLACE);
}

inline bool AskToReplace(const Call& call) {
  return Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96));
}

inline Filter OnSideOf(Card card) {
  return [card](Card c) { return c.IsControler(card.GetControler()); };
}

}  // namespace equip_protections
