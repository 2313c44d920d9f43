// At the start of the Damage Step, if this card attacks a face-down Defense Position monster while
// you control another face-up Reptile: destroy that monster.
#include "card_script.h"
#include "families/battle_starters.h"

namespace c18372968 {

constexpr Passcode id = 18372968;

static bool other_reptile(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE)
          .Where(aux::FaceupFilter([](Card c) { return c.IsRace(RACE_REPTILE); }))
          .Except(call.Handler()));
}

static bool condition(const Call& call) {
  Card target = Duel::GetAttackTarget();
  return Duel::GetAttacker() == call.Handler() && target &&
         target.IsPosition(POS_FACEDOWN_DEFENSE) && other_reptile(call);
}

static void operation(const Call& call) {
  Card target = Duel::GetAttackTarget();
  if (target && target.IsRelateToBattle() && target.IsPosition(POS_FACEDOWN_DEFENSE) &&
      other_reptile(call)) {
    Duel::Destroy(target, REASON_EFFECT);
  }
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

}  // namespace c18372968
