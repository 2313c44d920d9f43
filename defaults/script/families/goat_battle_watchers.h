// What the GOAT variants share that answer a destruction by battle at EVENT_BATTLED, while the
// destroyed monster still stands on the field.
#pragma once

#include "families/goat.h"

namespace goat_battle_watchers {

// The monster that the card battled with: the attacker, or the attack target when the card
// attacked.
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

// A field trigger that gains the card 500 ATK each time a face-up monster of the Type is destroyed:
// at EVENT_BATTLED when by battle, otherwise at EVENT_DESTROYED; with `own`, only a monster that
// its controller controlled.
inline void AddTypeWatcher(Card c, Passcode id, Race race, bool own) {
  auto otherwise = [race, own](const Call& call) {
    Player tp = call.tp;
    return OneDestroyedOtherwise(call.eg, [race, own, tp](Card m) {
      return (m.GetPreviousRaceOnField() & race) && (!own || m.IsPreviousControler(tp));
    });
  };
  auto battle = [race, own](const Call& call) {
    Player tp = call.tp;
    return AFighterDestroyed(
        [race, own, tp](Card m) { return m.IsRace(race) && (!own || m.IsControler(tp)); });
  };
  auto target = [](const Call& call) {
    if (call.IsProbe()) return static_cast<bool>(step::FaceupSelf(call));
    return true;
  };
  auto operation = [](const Call& call) {
    if (Card self = step::FaceupSelf(call)) {
      step::Give(self, self, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD,
                 EFFECT_FLAG_COPY_INHERIT);
    }
  };
  ForcedTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(otherwise)
      .SetTarget(target)
      .SetOperation(operation)
      .Register()
      .Clone()
      .SetCode(EVENT_BATTLED)
      .SetCondition(battle)
      .Register();
}

}  // namespace goat_battle_watchers
