// Equip only to a Level 3 or lower WATER monster. When it destroys an opposing monster by battle:
// send 1 random card from the opponent's hand to the Graveyard.
#include "card_script.h"

namespace c12174035 {

constexpr Passcode id = 12174035;

static bool eqfilter(Card c) { return c.IsLevelBelow(3) && c.IsAttribute(ATTRIBUTE_WATER); }

static bool condition(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return ec && ec == call.eg.GetFirst() && ec.IsStatus(STATUS_OPPO_BATTLE);
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), LOCATION_HAND));
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (!step::RelatedSelf(call) || hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.tp), REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, eqfilter);

  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12174035
