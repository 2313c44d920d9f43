// When a Spell or Trap Card is activated that targets exactly 1 card and would destroy 1 Spell or
// Trap on the field: negate the activation, and destroy it.
#include "card_script.h"

namespace c2926176 {

constexpr Passcode id = 2926176;

static bool filter(Card c) { return c.IsOnField() && c.IsSpellTrap(); }

static bool condition(const Call& call) {
  if (!aux::CanNegateCard(call) || step::AnsweredTargets(call).size() != 1) return false;
  std::optional<OperationInfo> declared = Duel::GetOperationInfo(call.ev, CATEGORY_DESTROY);
  return declared && declared->count == 1 && !declared->cards.empty() &&
         declared->cards.FilterCount(filter) == declared->cards.size();
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING).SetCondition(condition).Does(action::NegateAndDestroy()).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2926176
