// Pay 1000 Life Points; look at your opponent's hand and discard 1 card from it.
#include "card_script.h"

namespace c17375316 {

// Runs a paid activation in which target records the activating player as the chain's target
// player, and activate reads that player back to settle who looks and whose hand loses a card.
constexpr Passcode id = 17375316;

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetTargetPlayer(call.tp);
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  return true;
}

static void activate(const Call&) {
  Player p = Duel::GetChainInfo().target_player;
  Group hand = Duel::GetFieldGroup(p.Opponent(), LOCATION_HAND);
  // The hand may have emptied since target counted it, and then there is nothing to show or
  // select.
  if (hand.empty()) return;
  Duel::ConfirmCards(p, hand);
  Card discarded = step::SelectOne(p, HINTMSG_DISCARD, hand);
  Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD);
  // Shuffling afterwards keeps the player from tracking the cards just seen by their position.
  Duel::ShuffleHand(p.Opponent());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17375316
