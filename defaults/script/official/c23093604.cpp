// Cannot be destroyed by battle. During your opponent's Standby Phase, while this card is in
// face-up Defense Position: you take 1000 damage.
#include "card_script.h"

namespace c23093604 {

constexpr Passcode id = 23093604;

static bool damcon(const Call& call) {
  return call.Handler().IsPosition(POS_FACEUP_DEFENSE) && Duel::IsTurnPlayer(call.Opponent());
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.tp, 1000);
}

static void damop(const Call& call) {
  if (!step::FaceupSelf(call)) return;
  step::DamageTargetPlayer();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23093604
