// When a card on the field is destroyed by a card effect: target 2 Spells or Traps on the field;
// destroy them.
#include "card_script.h"

namespace c22205600 {

constexpr Passcode id = 22205600;

// The cards are kept as the move left them: one that has moved on since (banished from the
// Graveyard by an earlier link's cost, say) still counts as it left the field.
static bool destroyed_by_effect(Card c, Player) {
  return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_DESTROY) &&
         c.IsReason(REASON_EFFECT);
}

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static bool target(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_DESTROY, HINTMSG_DESTROY,
      Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler()), 2);
}

static void initial_effect(Card c) {
  Effect blast = Activation(c, EVENT_LEAVE_FIELD)
                     .SetCategory(CATEGORY_DESTROY)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetCondition(condition)
                     .SetTarget(target)
                     .SetOperation(step::DestroyTargets)
                     .Register();
  step::KeepEventCardsFor(blast, destroyed_by_effect);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22205600
