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

// "If this card with material is destroyed and sent to the Graveyard": the condition, which reads
// the materials that it held as it left the Monster Zone.
inline bool DestroyedWithMaterial(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.GetOverlayCount() > 0;
}

inline bool IsInGraveyard(Player player, Passcode code) {
  return Duel::IsExistingMatchingCard(
      Own(player, LOCATION_GRAVE).Where([code](Card c) { return c.IsCode(code); }));
}

// Until the end of the turn the card bears the original name of that monster and its effects.
inline void TakeNameAndEffects(Card c, Card monster) {
  Passcode code = monster.GetOriginalCode();
  step::Give(c, c, EFFECT_CHANGE_CODE, code, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
  c.CopyEffect(code, RESETS_STANDARD_PHASE_END, 1);
}

}  // namespace number
