// What the Six Samurai cards share: the test for another Six Samurai monster beside a card, the
// destruction that another Six Samurai monster takes in a card's place, and the price paid in
// Bushido Counters from the player's side of the field.
#pragma once

#include "card_script.h"

namespace six_samurai {

inline bool Is(Card c) { return c.IsSetCard(SET_SIX_SAMURAI); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && IsMonster(c); }

// The player controls a face-up Six Samurai monster whose current name, as its first code, is not
// `id`: neither this card nor a copy of it.
inline bool HasOtherByCode(Player player, Passcode id) {
  return Duel::IsExistingMatchingCard(Own(player, LOCATION_MZONE).Where([id](Card c) {
    return IsFaceupMonster(c) && c.GetCode() != id;
  }));
}

// The same, where no name of the monster may be `id`.
inline bool HasOtherByName(Player player, Passcode id) {
  return Duel::IsExistingMatchingCard(Own(player, LOCATION_MZONE).Where([id](Card c) {
    return IsFaceupMonster(c) && !c.IsCode(id);
  }));
}

// "If this card would be destroyed, you can destroy another Six Samurai monster you control
// instead."
inline Effect AddDestroyReplacement(Card c) {
  auto substitutes = [](const Call& call) {
    Effect e = call.e;
    return Own(call.tp, LOCATION_MZONE).Except(call.Handler()).Where([e](Card t) {
      return IsFaceupMonster(t) && t.IsDestructable(e) && !t.IsStatus(STATUS_DESTROY_CONFIRMED) &&
             !t.IsStatus(STATUS_BATTLE_DESTROYED);
    });
  };
  auto target = [substitutes](const Call& call) {
    Card self = call.Handler();
    if (call.IsProbe()) {
      return !self.IsReason(REASON_REPLACE) && self.IsOnField() && self.IsFaceup() &&
             Duel::IsExistingMatchingCard(substitutes(call));
    }
    return step::PickSubstitute(call, substitutes(call));
  };
  return Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetTarget(target)
      .SetOperation(step::DestroySubstitute)
      .Register();
}

// Removes that many Bushido Counters from the player's side of the field; `hint` first shows the
// opponent which effect was chosen.
inline Callback BushidoCost(int count, bool hint) {
  Callback pay = Cost::RemoveCounterFromField(COUNTER_BUSHIDO, count);
  return hint ? Cost::AND({Cost::HintSelectedEffect, pay}) : pay;
}

}  // namespace six_samurai
