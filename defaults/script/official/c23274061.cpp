// This card can make a second attack during each Battle Phase. After damage calculation, if this
// card battled an Effect Monster: negate that monster's effects.
#include "card_script.h"
#include "families/battle_endings.h"

namespace c23274061 {

constexpr Passcode id = 23274061;

static bool condition(const Call& call) {
  Card c = call.Handler();
  Card other = Duel::GetAttacker() == c ? Duel::GetAttackTarget() : Duel::GetAttacker();
  return other && other.IsType(TYPE_EFFECT) && other.IsRelateToBattle() &&
         battle_endings::Keep(call, other);
}

static void operation(const Call& call) {
  // Once this card has left its battle, it battled nothing, whatever the records still name.
  if (!call.Handler().IsRelateToBattle()) return;
  Card other = battle_endings::KeptInBattle(call);
  if (!other || other.IsFacedown()) return;
  step::NegateMonster(call.Handler(), other, battle_endings::kNegatedUntilMoved);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23274061
