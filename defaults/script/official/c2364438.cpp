// Add 1 Mayakashi card from your Deck to your hand, or send it to the Graveyard, except a card of
// this name. You can activate only 1 card of this name per turn.
#include "families/mayakashi.h"

namespace c2364438 {

constexpr Passcode id = 2364438;

static Query fetched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return mayakashi::Is(c) && !c.IsCode(id) && (c.IsAbleToHand() || c.IsAbleToGrave());
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fetched(call));
  return true;
}

static void activate(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, fetched(call));
  if (card) aux::ToHandOrElse(card, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TOGRAVE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MAYAKASHI}};
}

}  // namespace c2364438
