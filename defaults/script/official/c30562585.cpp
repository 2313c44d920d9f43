// Activate only while you have no cards in your hand, and not in Main Phase 2. You cannot conduct
// your Battle Phase the turn you activate this card. Target 1 Infernity monster in your Graveyard;
// Special Summon it, then destroy all face-up monsters with less ATK than it.
#include "families/infernity.h"

namespace c30562585 {

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCurrentPhase() != PHASE_MAIN2;
  step::LockPlayer(call, EFFECT_CANNOT_BP, STRING_NONE, EFFECT_FLAG_OATH);
  return true;
}

static Query weaker(Card than) {
  int attack = than.GetAttack();
  return Both(LOCATION_MZONE).Except(than).Where([attack](Card c) {
    return c.IsFaceup() && c.GetAttack() < attack;
  });
}

static bool target(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE).Where(infernity::Is);
  if (call.IsProbe()) {
    return (call.chkc || step::HasRoom(call.tp)) && step::TargetToSummon(call, revived);
  }
  step::TargetToSummon(call, revived);
  if (Card tc = Duel::GetFirstTarget()) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(weaker(tc))));
  }
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  Duel::BreakEffect();
  Duel::Destroy(Duel::GetMatchingGroup(weaker(tc)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(infernity::YourHandIsEmpty)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = 30562585, .initial_effect = initial_effect, .listed_series = {SET_INFERNITY}};
}

}  // namespace c30562585
