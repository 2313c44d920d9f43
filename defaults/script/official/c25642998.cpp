// When an opponent's monster declares an attack: target it; negate the attack, and inflict 800
// damage for each face-up Fish, Sea Serpent and Aqua monster you control.
#include "card_script.h"

namespace c25642998 {

constexpr Passcode id = 25642998;

static int damage(Player tp) {
  auto of_the_sea = [](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_FISH | RACE_SEASERPENT | RACE_AQUA);
  };
  return 800 * Duel::GetMatchingGroupCount(Own(tp, LOCATION_MZONE).Where(of_the_sea));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::TargetAttacker(call);
  step::TargetAttacker(call);
  if (int amount = damage(call.tp))
    Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), amount));
  return true;
}

static void activate(const Call& call) {
  if (!step::NegateTargetsAttack(call)) return;
  if (int amount = damage(call.tp)) Duel::Damage(call.Opponent(), amount, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::InOpponentsTurn)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25642998
