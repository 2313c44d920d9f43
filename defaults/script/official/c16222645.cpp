// At the start of the Damage Step, if this card attacks a face-down Defense Position monster:
// destroy that monster.
#include "card_script.h"
#include "families/battle_starters.h"

namespace c16222645 {

constexpr Passcode id = 16222645;

static bool condition(const Call& call) {
  Card target = Duel::GetAttackTarget();
  return Duel::GetAttacker() == call.Handler() && target && target.IsFacedown() &&
         target.IsDefensePos();
}

static void operation(const Call&) {
  Card target = Duel::GetAttackTarget();
  if (target && target.IsRelateToBattle()) Duel::Destroy(target, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(condition)
      .SetTarget(battle_starters::DeclareDestroyingTheAttacked)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16222645
