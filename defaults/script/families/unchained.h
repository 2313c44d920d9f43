// What the Unchained cards share: the test of a card destroyed on its controller's field, which
// most of their triggers answer.
#pragma once

#include "card_script.h"

namespace unchained {

inline bool Is(Card c) { return c.IsSetCard(SET_UNCHAINED); }

// Destroyed by battle or by a card effect while it was on the field under `tp`'s control.
inline bool DestroyedOnFieldOf(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousControler(tp) &&
         c.IsPreviousLocation(LOCATION_ONFIELD);
}

inline bool AnyDestroyedOnYourField(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return DestroyedOnFieldOf(c, tp); });
}

// The destroying effect, if any, is not one of a card of that passcode.
inline bool NotDestroyedByOwnName(const Call& call, Passcode id) {
  return !call.re || !call.re.GetHandler() || !call.re.GetHandler().IsCode(id);
}

}  // namespace unchained
