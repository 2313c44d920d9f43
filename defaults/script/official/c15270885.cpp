// Cannot attack the turn it is summoned. If a face-up Toon World is destroyed, destroy this card.
// While you control a face-up Toon World and your opponent controls no face-up Toon monster, this
// card can attack directly. At the end of the Battle Phase, if this card attacked: change it to
// Defense Position; it cannot change its battle position until the end of your next turn.
#include "families/toon.h"

namespace c15270885 {

constexpr Passcode id = 15270885;

static bool poscon(const Call& call) { return call.Handler().GetAttackedCount() > 0; }

static void posop(const Call& call) {
  Card c = call.Handler();
  if (c.IsAttackPos()) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
  SingleEffect(c, EFFECT_CANNOT_CHANGE_POSITION)
      .SetDescription(aux::SystemString(3313))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_COPY_INHERIT | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END, 3)
      .RegisterOn(c);
}

static void initial_effect(Card c) {
  toon::AddAttackDelay(c);
  toon::AddSelfDestruction(c);
  toon::AddDirectAttack(c);

  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetCountLimit(1)
      .SetCondition(poscon)
      .SetOperation(posop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {toon::kWorld}};
}

}  // namespace c15270885
