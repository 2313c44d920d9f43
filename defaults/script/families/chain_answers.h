// What the monsters that answer a chain link share.
#pragma once

#include "card_script.h"

namespace chain_answers {

// False once this card has lost a battle and only waits to be sent away.
inline bool IsStanding(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED);
}

// The answered link is bound to destroy a card of that type on the field: it declared more
// destructions than the other cards that it named could take.
inline bool WouldDestroy(const Call& call, CardType type) {
  std::optional<OperationInfo> declared = Duel::GetOperationInfo(call.ev, CATEGORY_DESTROY);
  if (!declared || declared->cards.empty()) return false;
  auto is_other = [type](Card c) { return !c.IsOnField() || !c.IsType(type); };
  return declared->count > declared->cards.FilterCount(is_other);
}

}  // namespace chain_answers
