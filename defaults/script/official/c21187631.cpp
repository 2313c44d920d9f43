// 1 Tuner + 1 or more non-Tuner monsters. When a Special Summoned monster of the opponent's
// declares an attack: you can return 1 face-up Altergeist monster you control to the hand; negate
// the attack. If this card is Tributed: you can Special Summon it. Each once per turn.
#include "families/altergeist.h"

namespace c21187631 {

constexpr Passcode id = 21187631;

static bool negcon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return attacker.IsSpecialSummoned() && !attacker.IsControler(call.tp);
}

static bool returnable(Card c) {
  return altergeist::IsFaceup(c) && c.IsMonsterCard() && c.IsAbleToHandAsCost();
}

static bool negcost(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_ONFIELD).Where(returnable);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters);
  Duel::SendtoHand(step::Select(call.tp, HINTMSG_RTOHAND, monsters), REASON_COST);
  return true;
}

static void negop(const Call&) { Duel::NegateAttack(); }

static bool spcon(const Call& call) { return call.Handler().IsReason(REASON_RELEASE); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetCost(negcost)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ALTERGEIST}};
}

}  // namespace c21187631
