// When a Spell Card is activated: shuffle 1 "Gladiator Beast" card from your hand into the Deck;
// negate the activation, and if you do, destroy that card.
#include "families/gladiator.h"

namespace c26834022 {

constexpr Passcode id = 26834022;

static Query shuffleable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return c.IsSetCard(SET_GLADIATOR_BEAST) && c.IsAbleToDeck();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(shuffleable(call));
  return step::DeclareNegateAndDestroy(call);
}

static void activate(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_TODECK, shuffleable(call));
  if (!card) return;
  Duel::ConfirmCards(call.Opponent(), card);
  Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
  step::NegateAndDestroy(call);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_TODECK)
      .SetCondition(aux::CanNegateSpellCard)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GLADIATOR_BEAST}};
}

}  // namespace c26834022
