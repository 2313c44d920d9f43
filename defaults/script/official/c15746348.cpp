// You can discard this card and 1 WATER card: add 1 WATER monster from your Deck to your hand whose
// Level is at least that card's; for the rest of this turn you cannot activate the effects of
// monsters that are not WATER. When a WATER monster you control is destroyed by battle: you can
// Special Summon this card from your hand. Each effect once per turn.
#include "families/charmer.h"

namespace c15746348 {

constexpr Passcode id = 15746348;

static bool thfilter(Card c, int level) {
  return c.IsMonster() && c.IsAttribute(ATTRIBUTE_WATER) && c.GetLevel() >= level &&
         c.IsAbleToHand();
}

static Query searchable(Player tp, int level) {
  return Own(tp, LOCATION_DECK).Where([level](Card c) { return thfilter(c, level); });
}

static Query discardable(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_HAND).Except(call.Handler()).Where([tp](Card c) {
    return c.IsDiscardable() && c.IsAttribute(ATTRIBUTE_WATER) &&
           Duel::IsExistingMatchingCard(searchable(tp, c.GetLevel()));
  });
}

static bool thcost(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsDiscardable() && Duel::IsExistingMatchingCard(discardable(call));
  }
  Card other = step::SelectOne(call.tp, HINTMSG_DISCARD, discardable(call));
  call.e.SetLabel(other.GetLevel());
  Duel::SendtoGrave(Group::FromCards({call.Handler(), other}), REASON_COST | REASON_DISCARD);
  return true;
}

static bool thtg(const Call& call) {
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static bool other_than_water(Effect, Effect re) {
  return re.IsMonsterEffect() && re.GetHandler().IsAttributeExcept(ATTRIBUTE_WATER);
}

static void thop(const Call& call) {
  Card found = step::SelectOne(call.tp, HINTMSG_ATOHAND, searchable(call.tp, call.e.GetLabel()));
  if (found) step::AddToHand(call.tp, found);
  step::LockPlayer(call, EFFECT_CANNOT_ACTIVATE, aux::Stringid(id, 2)).SetValue(other_than_water);
}

static bool spcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsPreviousControler(tp) && c.IsPreviousAttributeOnField(ATTRIBUTE_WATER);
  });
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_HAND, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CHARMER}};
}

}  // namespace c15746348
