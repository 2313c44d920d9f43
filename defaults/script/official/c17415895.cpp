// Once per turn: you can inflict 500 damage to your opponent. This card cannot declare an attack
// the turn you use this effect, nor can you use it after this card declared an attack.
#include "card_script.h"

namespace c17415895 {

constexpr Passcode id = 17415895;

static bool damcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.GetAttackAnnouncedCount() == 0;
  SingleEffect(c, EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  return true;
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), 500);
}

static void damop(const Call&) { step::DamageTargetPlayer(); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetCost(damcost)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17415895
