// When your opponent activates a Spell or Trap Card or a monster effect that would destroy a
// monster on the field or a card elsewhere: pay 1500 Life Points; negate the activation, and
// destroy that card.
#include "families/goat_removal.h"

namespace c504700189 {

constexpr Passcode id = 504700189;

static bool destroys_a_monster_or_elsewhere(const OperationInfo& info) {
  int monsters = info.cards.FilterCount([](Card c) { return c.IsMonster() && c.IsOnField(); });
  return info.count + monsters - info.cards.size() > 0;
}

static bool condition(const Call& call) {
  return call.ep != call.tp && aux::CanNegateCardOrMonsterEffect(call) &&
         goat_removal::DeclaresDestruction(call, destroys_a_monster_or_elsewhere);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .Does(action::NegateAndDestroy())
      .SetCondition(condition)
      .SetCost(Cost::PayLP(1500))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700189
