// Once while this card is face-up on the field, during your opponent's turn, at the start of damage
// calculation, if this card is attacked: you can target the attacking monster; its ATK becomes 0
// during that damage calculation only.
#include "card_script.h"

namespace c504700101 {

constexpr Passcode id = 504700101;

static bool condition(const Call& call) {
  return Duel::GetTurnPlayer() != call.tp && Duel::GetAttackTarget() == call.Handler();
}

static bool target(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) return attacker && attacker.IsCanBeEffectTarget(call.e);
  Duel::SetTargetCard(attacker);
  return true;
}

static void operation(const Call& call) {
  Card attacker = step::RelatedTarget(call);
  if (attacker) {
    step::Give(call.Handler(), attacker, EFFECT_SET_ATTACK_FINAL, 0, RESET_PHASE | PHASE_DAMAGE_CAL);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_NO_TURN_RESET)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700101
