// If you control another Six Samurai monster with a different name, and this card attacks a
// face-down Defense Position monster: destroy that monster at the start of the Damage Step. If this
// card would be destroyed, you can destroy another Six Samurai monster you control instead.
#include "families/six_samurai.h"

namespace c27782503 {

constexpr Passcode id = 27782503;

static bool descon(const Call& call) {
  Card target = Duel::GetAttackTarget();
  return Duel::GetAttacker() == call.Handler() && target &&
         target.IsPosition(POS_FACEDOWN_DEFENSE) && six_samurai::HasOtherByCode(call.tp, id);
}

static bool destg(const Call& call) {
  Card target = Duel::GetAttackTarget();
  if (call.IsProbe()) return target && target.IsRelateToBattle();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  return true;
}

static void desop(const Call&) {
  Card target = Duel::GetAttackTarget();
  if (target && target.IsRelateToBattle()) Duel::Destroy(target, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  six_samurai::AddDestroyReplacement(c);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c27782503
