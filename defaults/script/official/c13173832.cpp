// If this card is used as material for a Link Summon: that Link monster cannot be destroyed by
// battle or card effects this turn. If this card is Special Summoned from the Graveyard, or added
// from your Graveyard to your hand by a card effect: you can target 1 other FIRE monster in your
// Graveyard; add it to your hand. You can only use this effect of this card's name once per turn.
#include "families/salamangreat.h"

namespace c13173832 {

constexpr Passcode id = 13173832;

static bool matcon(const Call& call) { return call.r == REASON_LINK; }

static void matop(const Call& call) {
  step::MakeIndestructible(call.e.GetHandler(), call.e.GetHandler().GetReasonCard(),
                           aux::SystemString(3008));
}

static bool revivedcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_GRAVE);
}

static bool addedcon(const Call& call) {
  Card c = call.Handler();
  return (call.r & REASON_EFFECT) && c.IsPreviousLocation(LOCATION_GRAVE) &&
         c.IsPreviousControler(call.tp);
}

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Except(call.Handler()).Where([](Card c) {
    return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, recovered(call));
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BE_MATERIAL).SetCondition(matcon).SetOperation(matop).Register();

  Effect revived = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_TOHAND)
                       .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                       .SetCountLimit(1, id)
                       .SetCondition(revivedcon)
                       .SetTarget(thtg)
                       .SetOperation(step::SendTargetsToHand)
                       .Register();
  revived.Clone()
      .SetCode(EVENT_TO_HAND)
      .SetCondition(addedcon)
      .SetCost(Cost::SelfNotPublic)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13173832
