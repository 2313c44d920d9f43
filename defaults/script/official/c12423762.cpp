// When an opponent's monster declares a direct attack: you can Special Summon this card from your
// hand. When this card is targeted for an attack: you can discard 1 card; it cannot be destroyed by
// that battle.
#include "families/gagaga.h"

namespace c12423762 {

constexpr Passcode id = 12423762;

static bool spcon(const Call& call) {
  return !Duel::GetAttacker().IsControler(call.tp) && !Duel::GetAttackTarget();
}

static void indop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c) step::Give(c, c, EFFECT_INDESTRUCTABLE_BATTLE, 1, RESET_PHASE | PHASE_DAMAGE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::Discard())
      .SetOperation(indop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12423762
