// Shared by the Spells and Traps that return cards to the hand or Set a Trap.
#pragma once

#include "card_script.h"

namespace recovery_and_sets {

// The whole resolution of a recovery: the targets that are still related go to the hand, shown.
inline void ReturnTargets(const Call& call) {
  step::AddToHand(call.tp, Duel::GetTargetCards(call.e));
}

// Selects one card of the query under the prompt to Set, and Sets it on your field. Gives it back
// when it was Set.
inline Card SetOne(Player tp, const Query& cards) {
  Card card = step::SelectOne(tp, HINTMSG_SET, cards);
  if (!card || Duel::SSet(tp, card) == 0) return {};
  return card;
}

// The Trap that `source` has just Set can be activated this turn while the condition holds.
inline Effect AllowInSetTurn(Card source, Card trap, StringId description, ResetFlags reset,
                             Callback condition = {}) {
  return SingleEffect(source, EFFECT_TRAP_ACT_IN_SET_TURN)
      .SetDescription(description)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetCondition(condition)
      .SetReset(reset)
      .RegisterOn(trap);
}

}  // namespace recovery_and_sets
