// GOAT variants that change ATK or DEF, in the Damage Step too.
#pragma once

#include "families/goat.h"

namespace goat_statistics {

inline bool HasDefense(Card c) { return c.IsDefenseAbove(0); }

// A whole target function for one face-up monster.
inline Callback TargetFaceup(QueryOf monsters) {
  return [monsters](const Call& call) {
    return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                  monsters(call).Where(&Card::IsFaceup));
  };
}

// Changes the target, if it is still related and face-up, until the end of the turn.
inline void ChangeTarget(const Call& call, EffectCode code, int value) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, code, value, RESETS_STANDARD_PHASE_END);
  }
}

// Targets one face-up monster of either player, and changes it by a fixed value.
inline Action Change(Category category, EffectCode code, int value, Filter filter = {}) {
  return {category, EFFECT_FLAG_CARD_TARGET, TargetFaceup(Anyones(LOCATION_MZONE, filter)),
          [code, value](const Call& call) { ChangeTarget(call, code, value); }};
}

}  // namespace goat_statistics
