// While this card is in face-up Attack Position, each time a monster attacks during your
// opponent's turn, your opponent takes 500 damage.
#include "card_script.h"

namespace c14430063 {

constexpr Passcode id = 14430063;
constexpr int kDamage = 500;

static bool damcon(const Call& call) {
  return call.Handler().IsPosition(POS_FACEUP_ATTACK) && !Duel::IsTurnPlayer(call.tp);
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsRelateToEffect(call.e);
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), kDamage);
}

static void damop(const Call& call) {
  Card c = call.Handler();
  if (c.IsPosition(POS_FACEUP_ATTACK) && c.IsRelateToEffect(call.e)) step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14430063
