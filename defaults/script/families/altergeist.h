// What the Altergeist cards share.
#pragma once

#include "card_script.h"

namespace altergeist {

inline bool IsMember(Card c) { return c.IsSetCard(SET_ALTERGEIST); }
inline bool IsMonster(Card c) { return IsMember(c) && c.IsMonster(); }
inline bool IsFaceup(Card c) { return IsMember(c) && c.IsFaceup(); }

// Declares the negation of the answered link's effect, and the destruction of its card if it can
// be destroyed and is still related to its effect.
inline bool DeclareDisableAndDestroy(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  if (call.re.GetHandler().IsDestructable() && step::AnsweredCard(call)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  }
  return true;
}

// Negates the answered link's effect and, if that worked, destroys its card while it is related.
inline void DisableAndDestroy(const Call& call) {
  if (Duel::NegateEffect(call.ev) && step::AnsweredCard(call)) {
    Duel::Destroy(call.eg, REASON_EFFECT);
  }
}

}  // namespace altergeist
