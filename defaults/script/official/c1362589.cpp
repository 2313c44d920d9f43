// At the end of the Damage Step, if this card attacked: change it to Defense Position.
#include "families/photon.h"

namespace c1362589 {

constexpr Passcode id = 1362589;

static bool poscon(const Call& call) {
  Card c = call.Handler();
  return Duel::GetAttacker() == c && c.IsRelateToBattle();
}

static void posop(const Call& call) {
  Card c = call.Handler();
  if (c.IsAttackPos()) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_DAMAGE_STEP_END).SetCondition(poscon).SetOperation(posop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1362589
