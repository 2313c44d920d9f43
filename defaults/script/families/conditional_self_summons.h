// Monsters that Special Summon themselves from the hand, with no cost, while the field allows it.
#pragma once

#include "card_script.h"

namespace conditional_self_summons {

// The ignition effect that summons the card itself while the condition holds. The operation does
// not ask the condition again.
inline Effect SelfSummon(Card c, Callback condition, const SummonOptions& options = {}) {
  return Ignition(c, LOCATION_HAND).SetCondition(condition).Does(action::SummonSelf(options));
}

// The player controls no face-up Effect monster.
inline bool NoFaceupEffectMonster(const Call& call) {
  return Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsType(TYPE_EFFECT);
         })) == 0;
}

}  // namespace conditional_self_summons
