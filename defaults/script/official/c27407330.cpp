// You can Special Summon this card from your hand by discarding 1 LIGHT card of Level 5 or more.
// Once per turn: you can discard 1 LIGHT card; banish 1 LIGHT card from your Deck.
#include "card_script.h"

namespace c27407330 {

constexpr Passcode id = 27407330;

static bool spfilter(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT) && c.GetLevel() >= 5; }

static bool light(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT); }

static bool rmfilter(Card c) { return light(c) && c.IsAbleToRemove(); }

static bool rmtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(rmfilter));
  }
  return step::Declare(call, CATEGORY_REMOVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void rmop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, Own(call.tp, LOCATION_DECK).Where(rmfilter));
  if (card) Duel::Remove(card, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Discard(spfilter)).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCountLimit(1)
      .SetCost(Cost::Discard(light))
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27407330
