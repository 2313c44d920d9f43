// When this card is destroyed by battle: target 1 card in your opponent's Graveyard; banish it.
// When this card on the field is destroyed by a card effect: target 1 FIRE monster with 200 or less
// DEF in your Graveyard, except a copy of this card; add it to your hand.
#include "card_script.h"

namespace c2377034 {

constexpr Passcode id = 2377034;

static bool rmtg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_GRAVE).Where(&Card::IsAbleToRemove);
  return step::TargetAndDeclareIfAny(call, CATEGORY_REMOVE, HINTMSG_REMOVE, cards, call.tp);
}

static bool thcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_ONFIELD) &&
         call.Handler().IsReason(REASON_EFFECT);
}

static bool thfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsDefenseBelow(200) && !c.IsCode(id) &&
         c.IsAbleToHand();
}

static bool thtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where(thfilter);
  return step::TargetAndDeclareIfAny(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, monsters, call.tp);
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsAttribute(ATTRIBUTE_FIRE)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(rmtg)
      .SetOperation(step::BanishTargets)
      .Register();

  ForcedTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c2377034
