// At the start of damage calculation, if this card attacks a Defense Position monster with 2000 or
// more DEF: destroy that monster.
#include "card_script.h"

namespace c504700029 {

constexpr Passcode id = 504700029;

static bool target(const Call& call) {
  Card defender = Duel::GetAttackTarget();
  if (call.IsProbe()) return Duel::GetAttacker() == call.Handler() && defender;
  return step::Declare(call, CATEGORY_DESTROY, TheCards(defender));
}

static void operation(const Call&) {
  Card defender = Duel::GetAttackTarget();
  if (defender && defender.IsRelateToBattle() && !defender.IsPosition(POS_ATTACK) &&
      defender.IsDefenseAbove(2000)) {
    Duel::Destroy(defender, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700029
