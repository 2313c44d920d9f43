// Equip only to a monster you control. Once per turn: every monster your opponent controls loses
// ATK equal to half the equipped monster's ATK until the end of this turn. Once per turn, if this
// card leaves the field for the Graveyard while it is equipped: pay 1000 Life Points; add this
// card to your hand.
#include "card_script.h"

namespace c21438286 {

constexpr Passcode id = 21438286;

static void atkop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.GetEquipTarget()) return;
  int loss = -(c.GetEquipTarget().GetAttack() / 2);  // rounded down, as printed
  for (Card tc : Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup))) {
    step::Give(c, tc, EFFECT_UPDATE_ATTACK, loss, RESETS_STANDARD_PHASE_END);
  }
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && c.GetEquipTarget();
}

static bool thtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToHand();
  c.CreateEffectRelation(call.e);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(c));
  return true;
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c) step::AddToHand(call.tp, c);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, {.side = Side::You});

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, id)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21438286
