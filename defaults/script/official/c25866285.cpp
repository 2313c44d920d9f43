// When a face-up Naturia monster you control is targeted for an attack (Quick Effect): you can send
// this card to the Graveyard; negate the attack, and if you do, end the Battle Phase.
#include "families/naturia.h"

namespace c25866285 {

constexpr Passcode id = 25866285;

static bool condition(const Call& call) {
  Card target = call.eg.GetFirst();
  return target && target.IsControler(call.tp) && naturia::IsFaceupMonster(target);
}

static void operation(const Call& call) {
  if (Duel::NegateAttack()) step::EndBattlePhase(call.Opponent());
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetCost(Cost::SelfToGrave)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c25866285
