// When this card inflicts battle damage to your opponent by a direct attack: they discard 1 card of
// their choice.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c18407024 {

constexpr Passcode id = 18407024;

static bool target(const Call& call) {
  return call.IsProbe() || battle_damage_dealers::DeclareDiscard(call, 1);
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.ep, LOCATION_HAND, LOCATION_NONE);
  if (hand.empty()) return;
  battle_damage_dealers::Discard(step::Select(call.Opponent(), HINTMSG_DISCARD, hand, 1, 1));
}

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(battle_damage_dealers::OpponentTookDirectly)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18407024
