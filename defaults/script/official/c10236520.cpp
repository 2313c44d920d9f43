// When this card inflicts battle damage to your opponent while they have 5 or more cards in their
// hand: discard 2 cards from their hand at random.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c10236520 {

constexpr Passcode id = 10236520;

static bool condition(const Call& call) {
  return battle_damage_dealers::OpponentTook(call) &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_HAND) >= 5;
}

static bool target(const Call& call) {
  return call.IsProbe() || battle_damage_dealers::DeclareDiscard(call, 2);
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.ep, LOCATION_HAND, LOCATION_NONE);
  if (hand.size() < 5) return;
  battle_damage_dealers::Discard(hand.RandomSelect(call.Opponent(), 2));
}

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10236520
