// What the lswarm cards share: the Steelswarm sub-archetype, and the cost that takes a Tribute
// Summoned Steelswarm monster back to the hand.
#pragma once

#include "card_script.h"

namespace lswarm {

inline bool IsSteelswarm(Card c) { return c.IsSetCard(SET_STEELSWARM); }

// Return 1 Tribute Summoned Steelswarm monster you control to the hand.
inline bool ReturnTributedCost(const Call& call) {
  Query returned = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && IsSteelswarm(c) && c.IsTributeSummoned() && c.IsAbleToHandAsCost();
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned);
  Card monster = step::SelectOne(call.tp, HINTMSG_RTOHAND, returned);
  Duel::SendtoHand(monster, REASON_COST);
  return true;
}

}  // namespace lswarm
