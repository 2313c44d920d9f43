// When an opponent's monster declares an attack: you can banish 1 Insect from your Graveyard to
// negate the attack.
#include "card_script.h"

namespace c22991179 {

constexpr Passcode id = 22991179;

static bool insect(Card c) {
  return c.IsRace(RACE_INSECT) && aux::SpElimFilter(c, {.faceup = true});
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    Card attacker = Duel::GetAttacker();
    return attacker && attacker.IsOnField() && attacker.IsRelateToBattle();
  }
  return true;
}

static void operation(const Call&) { Duel::NegateAttack(); }

static void initial_effect(Card c) {
  Activation(c).Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::OpponentAttacks)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, insect)))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22991179
