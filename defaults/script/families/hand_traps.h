// What the monsters that answer an activation from the hand share.
#pragma once

#include "card_script.h"

namespace hand_traps {

// Sends this card and another Fairy from the hand to the Graveyard, together.
inline bool SendWithFairy(const Call& call) {
  Card c = call.Handler();
  auto is_fairy = [](Card other) {
    return other.IsRace(RACE_FAIRY) && other.IsAbleToGraveAsCost();
  };
  Query fairies = Own(call.tp, LOCATION_HAND).Where(is_fairy).Except(c);
  if (call.IsProbe()) return c.IsAbleToGraveAsCost() && Duel::IsExistingMatchingCard(fairies);
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, fairies) + c, REASON_COST);
  return true;
}

// For that cost, negates an activation of the opponent's that the condition admits.
inline Effect FairyNegation(Card c, Passcode id, Callback condition) {
  return Quick(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(aux::ByOpponent(condition))
      .SetCost(SendWithFairy)
      .Does(action::NegateAndDestroy());
}

}  // namespace hand_traps
