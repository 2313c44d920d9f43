// What the Sacred Beast cards share: the three monsters they bring out past their summoning
// conditions, and the Trap Cards by which some of them measure their strength.
#pragma once

#include "card_script.h"

namespace sacred_beast {

constexpr Passcode kTrio[] = {6007213, 32491822, 69890967};
constexpr Passcode kField = 13301895;

inline bool Is(Card c) { return c.IsSetCard(SET_SACRED_BEAST); }
inline bool IsTrio(Card c) { return c.IsCode({kTrio[0], kTrio[1], kTrio[2]}); }

// Whether the call's effect can Special Summon it ignoring its summoning conditions.
inline Filter SummonablePastConditions(const Call& call) {
  return [e = call.e, tp = call.tp](Card m) {
    return IsTrio(m) && m.IsCanBeSpecialSummoned(e, tp, {.ignore_conditions = true});
  };
}

// 1000 for each Trap Card in those places of both players, face-up ones only if told so.
inline int TrapCount(Location places, bool faceup_only) {
  return Duel::GetMatchingGroupCount(Both(places).Where(
             [faceup_only](Card c) { return c.IsTrap() && (!faceup_only || c.IsFaceup()); })) *
         1000;
}

}  // namespace sacred_beast
