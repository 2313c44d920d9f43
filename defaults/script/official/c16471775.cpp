// Discard 1 card; add 2 Ursarctic monsters from your Deck to your hand. You can only activate 1
// card of this name per turn. Once per turn, except the turn this card was sent to the Graveyard,
// when you would pay a cost of an Ursarctic monster's effect, you can banish this card from your
// Graveyard instead.
#include "families/ursarctic.h"

namespace c16471775 {

constexpr Passcode id = 16471775;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return ursarctic::IsMonster(c) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call), 2);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Group cards = step::Select(call.tp, HINTMSG_ATOHAND, searched(call), 2);
  if (!cards.empty()) step::AddToHand(call.tp, cards);
}

static bool replacecon(Effect e) {
  Card c = e.GetHandler();
  return aux::exccon({.e = e, .tp = e.GetHandlerPlayer()}) && c.IsAbleToRemoveAsCost();
}

static bool replaceval(Effect e, const Call& cost) {
  Card user = cost.e.GetHandler();
  return user.IsMonsterCard() && ursarctic::Is(user) &&
         Cost::AllowsSpending(e, cost, e.GetHandler());
}

static void replaceop(Effect e, const Call&) {
  Duel::Remove(e.GetHandler(), POS_FACEUP, REASON_COST | REASON_REPLACE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(Cost::DiscardOther())
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  PlayerEffect(c, LOCATION_GRAVE, EFFECT_COST_REPLACE, Side::You)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(replacecon)
      .SetValue(replaceval)
      .SetOperation(replaceop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_URSARCTIC}};
}

}  // namespace c16471775
