// The effects of all LIGHT Effect Monsters on the field are negated. When this card destroys a
// LIGHT monster by battle: it can attack once again in a row.
#include "card_script.h"

namespace c17313545 {

constexpr Passcode id = 17313545;

static bool distg(Effect, Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsType(TYPE_EFFECT);
}

static bool atcon(const Call& call) {
  Card c = call.Handler();
  return aux::bdcon(call) && c.CanChainAttack() && c.GetBattleTarget().IsAttribute(ATTRIBUTE_LIGHT);
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(distg)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(atcon)
      .Does(action::AttackAgain())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17313545
