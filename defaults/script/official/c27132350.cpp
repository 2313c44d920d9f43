// FLIP: banish 2 random cards from your hand; the opponent takes 800 damage.
#include "card_script.h"

namespace c27132350 {

constexpr Passcode id = 27132350;

static bool cost(const Call& call) {
  Group hand =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToRemoveAsCost));
  if (call.IsProbe()) return hand.size() >= 2;
  Duel::Remove(hand.RandomSelect(call.tp, 2), POS_FACEUP, REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(cost)
      .Does(action::DamageOpponent(800))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27132350
