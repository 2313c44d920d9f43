// When a Spell or Trap Card is activated that would destroy exactly 1 Spell or Trap on the field:
// negate the activation, and destroy that card.
#include "families/goat_removal.h"

namespace c504700133 {

constexpr Passcode id = 504700133;

static bool one_spell_or_trap(const OperationInfo& info) {
  return info.count == 1 && info.cards.FilterCount([](Card c) {
    return c.IsSpellTrap() && c.IsOnField();
  }) == info.cards.size();
}

static bool condition(const Call& call) {
  return aux::CanNegateCard(call) && goat_removal::DeclaresDestruction(call, one_spell_or_trap);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING).Does(action::NegateAndDestroy()).SetCondition(condition).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700133
