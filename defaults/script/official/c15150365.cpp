// When this card inflicts battle damage to your opponent: they discard 1 card at random.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c15150365 {

constexpr Passcode id = 15150365;

static bool target(const Call& call) {
  return call.IsProbe() || battle_damage_dealers::DeclareDiscard(call, 1);
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.ep, LOCATION_HAND, LOCATION_NONE);
  if (hand.empty()) return;
  battle_damage_dealers::Discard(hand.RandomSelect(call.ep, 1));
}

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(battle_damage_dealers::OpponentTook)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15150365
