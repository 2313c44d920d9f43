// When an opponent's monster declares an attack: target it; negate the attack and change it to
// Defense Position, which it cannot leave. Your opponent then chooses: they gain Life Points equal
// to half its ATK, or you take that much damage.
#include "card_script.h"

namespace c24673894 {

constexpr Passcode id = 24673894;

static bool filter(Card c) {
  return c.IsLocation(LOCATION_MZONE) && c.IsAttackPos() && c.IsCanChangePosition();
}

static bool target(const Call& call) { return step::TargetAttacker(call, CATEGORY_NONE, filter); }

static void activate(const Call& call) {
  Card attacker = step::RelatedTarget(call);
  if (!attacker || !Duel::NegateAttack()) return;
  if (Duel::ChangePosition(attacker, POS_FACEUP_DEFENSE) == 0) return;
  SingleEffect(call.Handler(), EFFECT_CANNOT_CHANGE_POSITION)
      .SetDescription(aux::SystemString(3313))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(attacker);
  int amount = Half(attacker.GetAttack());
  if (Duel::SelectOption(call.Opponent(), {aux::Stringid(id, 0), aux::Stringid(id, 1)}) == 0) {
    Duel::Recover(call.Opponent(), amount, REASON_EFFECT);
  } else {
    Duel::Damage(call.tp, amount, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::InOpponentsTurn)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24673894
