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

// Only while both are still in the battle: its records name them after they have moved on, but
// this card, once it has left the field, even to come back, battles nothing.
static void desop(const Call& call) {
  Card c = call.Handler();
  Card other = c.GetBattleTarget();
  if (c.IsRelateToBattle() && other && other.IsRelateToBattle())
    Duel::Destroy(other, REASON_EFFECT);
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
