// What the Goblin cards share: the monsters that detach a material from any monster on the field
// to Special Summon themselves.
#pragma once

#include "card_script.h"

namespace goblin {

inline bool Is(Card c) { return c.IsSetCard(SET_GOBLIN); }

// Detach 1 material from a monster on either field, then Special Summon this card. The detach
// happens as the effect resolves, so any monster on the field holding a material allows it.
inline bool DetachSummonTarget(const Call& call) {
  if (call.IsProbe()) {
    return Duel::CheckRemoveOverlayCard(call.tp, Side::Both, 1, REASON_EFFECT) &&
           step::CanSummonSelf(call);
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

inline void DetachSummonOperation(const Call& call) {
  if (Duel::RemoveOverlayCard(call.tp, Side::Both, 1, 1, REASON_EFFECT) == 0) return;
  step::SummonSelf(call);
}

}  // namespace goblin
