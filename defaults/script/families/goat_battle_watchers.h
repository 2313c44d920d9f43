// What the GOAT variants share that answer a destruction by battle at EVENT_BATTLED, while the
// destroyed monster still stands on the field.
#pragma once

#include "families/goat.h"

namespace goat_battle_watchers {

// The monster that the card battled with: the attacker, or the attack target when the card attacked.
inline Card OtherFighter(Card c) {
  Card attacker = Duel::GetAttacker();
  return attacker == c ? Duel::GetAttackTarget() : attacker;
}

// At EVENT_BATTLED: whether the attacker or the attack target is a face-up monster that the
// battle destroyed and that passes the test.
inline bool AFighterDestroyed(const std::function<bool(Card)>& test) {
  for (Card fighter : {Duel::GetAttacker(), Duel::GetAttackTarget()}) {
    if (fighter && fighter.IsLocation(LOCATION_MZONE) && fighter.IsFaceup() &&
        fighter.IsBattleDestroyed() && test(fighter)) {
      return true;
    }
  }
  return false;
}

// At EVENT_DESTROYED: whether the cards include one destroyed otherwise than by battle that was
// face-up in a Monster Zone and passes the test.
inline bool OneDestroyedOtherwise(const Group& destroyed, const std::function<bool(Card)>& test) {
  return destroyed.IsExists([&test](Card c) {
    return !c.IsReason(REASON_BATTLE) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousPosition(POS_FACEUP) && test(c);
  });
}

}  // namespace goat_battle_watchers
