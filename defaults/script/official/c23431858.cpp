// While you control no face-up Effect monster: you can Special Summon this card from your hand.
// While you control a face-up non-Effect monster: you can banish this card from your hand or
// Graveyard, then target 1 card your opponent controls; return it to the hand. You can use each
// effect of this card's name only once per turn.
#include "families/conditional_self_summons.h"

namespace c23431858 {

constexpr Passcode id = 23431858;

static bool thcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsNonEffectMonster();
  }));
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND,
                                Opposing(call.tp, LOCATION_ONFIELD));
}

static void initial_effect(Card c) {
  conditional_self_summons::SelfSummon(c, conditional_self_summons::NoFaceupEffectMonster)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23431858
