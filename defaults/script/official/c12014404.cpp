// 2 Level 4 monsters. Once per turn: you can detach 1 material from this card; if it is in Defense
// Position, inflict 800 damage to your opponent; if it is in face-up Attack Position, this turn, at
// the start of each of its battles with a monster, it gains 1000 ATK and that monster loses 500 ATK
// until the end of the Damage Step.
#include "families/gagaga.h"

namespace c12014404 {

constexpr Passcode id = 12014404;
constexpr ResetFlags kThisBattle = RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  if (call.Handler().IsDefensePos()) {
    Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 800));
  }
  return true;
}

static void boost(const Call& call) {
  Card c = call.Handler();
  Card opposing = c.GetBattleTarget();
  if (!opposing || c.HasFlagEffect(id)) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 1000, kThisBattle, EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(c, opposing, EFFECT_UPDATE_ATTACK, -500, kThisBattle, EFFECT_FLAG_CANNOT_DISABLE);
  c.RegisterFlagEffect(id, kThisBattle);
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  if (c.IsDefensePos()) {
    Duel::Damage(call.Opponent(), 800, REASON_EFFECT);
  } else if (c.IsPosition(POS_FACEUP_ATTACK)) {
    Watcher(c, EVENT_BATTLE_START)
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
        .SetOperation(boost)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .Register();
  }
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 4, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12014404
