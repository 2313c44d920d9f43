// If this card destroys a monster that had 0 ATK by battle: you can Special Summon that monster to
// your field in Defense Position, but its effects are negated.
#include "families/reptilianne.h"

namespace c16909657 {

constexpr Passcode id = 16909657;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static bool spcon(const Call& call) {
  Card c = call.Handler();
  Card victim = c.GetBattleTarget();
  return c.IsRelateToBattle() && victim && victim.GetPreviousAttackOnField() == 0 &&
         step::KeepBattleTarget(call);
}

// The monster destroyed is kept wherever the battle sent it: one that an earlier link's cost moved
// on since is no longer that monster, though it may lie in a Graveyard again.
static bool sptg(const Call& call) {
  Card victim = step::KeptBattleTarget(call);
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && victim && victim.IsLocation(LOCATION_GRAVE) &&
           step::Summonable(call, kDefense)(victim);
  }
  victim.CreateEffectRelation(call.e);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(victim));
  return true;
}

static void spop(const Call& call) {
  Card victim = call.Handler().GetBattleTarget();
  if (!victim || !victim.IsRelateToEffect(call.e)) return;
  if (Duel::SpecialSummon(victim, call.tp, kDefense) == 0) return;
  step::NegateMonster(call.Handler(), victim);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16909657
