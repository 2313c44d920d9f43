// When an opponent's monster declares an attack on a monster: you can target 1 face-up copy of the
// one monster this card protects that the attacker could attack instead; the attack moves to it.
#include "card_script.h"

namespace c21558682 {

constexpr Passcode id = 21558682;
constexpr Passcode kGuardian = 31709826;

static bool condition(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return attacker && attacker.IsControler(call.Opponent()) && Duel::GetAttackTarget();
}

// The attacker is read only while it is still in the battle: back on the field as a new card, it
// attacks nothing that could move.
static Query guardians(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    Card attacker = step::BattlingAttacker();
    return attacker && c.IsFaceup() && c.IsCode(kGuardian) &&
           attacker.GetAttackableTarget().monsters.IsContains(c) && c != Duel::GetAttackTarget();
  });
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, guardians(call));
}

static void operation(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  Card attacker = step::BattlingAttacker();
  if (tc && tc.IsFaceup() && tc.IsCode(kGuardian) && tc.IsRelateToEffect(call.e) && attacker &&
      !attacker.IsImmuneToEffect(call.e)) {
    Duel::ChangeAttackTarget(tc);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_BATTLE_START).Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kGuardian}}; }

}  // namespace c21558682
