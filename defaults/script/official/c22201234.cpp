// When a face-up Lightsworn monster you control is targeted for an attack: you can send the top 2
// cards of your Deck to the Graveyard; negate the attack. You can use this effect only once per
// Chain.
#include "families/lightsworn.h"

namespace c22201234 {

constexpr Passcode id = 22201234;

static bool negcon(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  return attacked && attacked.IsFaceup() && lightsworn::Is(attacked) &&
         step::BattleSideOf(attacked) == call.tp;
}

static bool negcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDiscardDeckAsCost(call.tp, 2) && !call.Handler().HasFlagEffect(id);
  }
  call.Handler().RegisterFlagEffect(id, RESET_CHAIN);
  Duel::DiscardDeck(call.tp, 2, REASON_COST);
  return true;
}

static bool negtg(const Call& call) { return step::TargetAttacker(call); }

static void negop(const Call& call) {
  if (step::RelatedSelf(call)) Duel::NegateAttack();
}

static void initial_effect(Card c) {
  Activation(c).Register();
  Quick(c, LOCATION_SZONE, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(negcon)
      .SetCost(negcost)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c22201234
