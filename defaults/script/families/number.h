// What the numbered Xyz Monsters share.
#pragma once

#include "card_script.h"

namespace number {

// The number that the card's script gives it; none for a card without one, or without a script.
inline std::optional<int> Of(Card c) { return c.GetMetatable().xyz_number; }

inline bool Is(Card c) { return c.IsSetCard(SET_NUMBER); }

// The target of "if this card would be destroyed, you can detach 1 material from it instead": the
// probe, or the question. The destruction is replaced only by a material that was detached.
inline bool OfferDetachInstead(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.IsReason(REASON_REPLACE) && c.CheckRemoveOverlayCard(call.tp, 1, REASON_EFFECT);
  }
  return Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96)) &&
         c.RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT) > 0;
}

inline Effect AddDetachInstead(Card c) {
  return Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetTarget(OfferDetachInstead)
      .Register();
}

}  // namespace number
