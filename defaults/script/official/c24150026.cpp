// This card must attack, if able. When this face-up Attack Position card is chosen as an attack
// target: change it to Defense Position. At the end of the Battle Phase, if this card attacked:
// change it to Defense Position.
#include "families/karakuri.h"

namespace c24150026 {

constexpr Passcode id = 24150026;

static bool poscon(Effect e) { return e.GetHandler().GetAttackedCount() > 0; }

static void posop(const Call& call) {
  Card c = call.Handler();
  if (c.IsAttackPos()) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  karakuri::AddMustAttack(c);
  karakuri::AddDefendWhenAttacked(c, id);
  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetCountLimit(1)
      .SetCondition(poscon)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24150026
