// When a face-up Infernity monster is targeted for an attack, while you have no cards in your hand:
// target the attacking monster and 1 Infernity monster in your Graveyard; destroy the attacker,
// then Special Summon that monster from your Graveyard.
#include "families/infernity.h"

namespace c18712704 {

static bool condition(const Call& call) {
  Card attacked = call.eg.GetFirst();
  return infernity::HandIsEmpty(call.tp) && attacked.IsFaceup() && infernity::Is(attacked);
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return infernity::Is(c) && summonable(c);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  // The battle's records still name an attacker that an earlier link's cost moved on, which no
  // longer attacks.
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) {
    return attacker && attacker.IsRelateToBattle() && attacker.IsDestructable() &&
           attacker.IsCanBeEffectTarget(call.e) && step::HasRoom(call.tp) &&
           Duel::IsExistingTarget(revived(call));
  }
  Duel::SetTargetCard(attacker);
  Group monster = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(attacker));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(monster));
  return true;
}

// The summon does not wait on the destruction, but nothing happens once the attacker is gone or
// in Defense Position.
static void activate(const Call& call) {
  Card attacker = step::DeclaredTarget(call, CATEGORY_DESTROY);
  if (!attacker || !attacker.IsAttackPos()) return;
  Duel::Destroy(attacker, REASON_EFFECT);
  Card monster = step::DeclaredTarget(call, CATEGORY_SPECIAL_SUMMON);
  if (monster && step::HasRoom(call.tp) && step::Summonable(call)(monster)) {
    Duel::SpecialSummon(monster, call.tp);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_BE_BATTLE_TARGET)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = 18712704, .initial_effect = initial_effect, .listed_series = {SET_INFERNITY}};
}

}  // namespace c18712704
