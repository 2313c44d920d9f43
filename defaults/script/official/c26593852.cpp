// 1 Tuner + 1 or more non-Tuner monsters. At the start of the Damage Step, if this card battles a
// face-up monster that is not DARK: destroy that monster.
#include "card_script.h"

namespace c26593852 {

constexpr Passcode id = 26593852;

static bool destg(const Call& call) {
  Card other = call.Handler().GetBattleTarget();
  if (call.IsProbe()) {
    return other && other.IsFaceup() && other.IsAttributeExcept(ATTRIBUTE_DARK);
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(other));
  return true;
}

static void desop(const Call& call) {
  Card other = call.Handler().GetBattleTarget();
  if (other && other.IsRelateToBattle()) Duel::Destroy(other, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);
  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26593852
