// Add 1 Unchained card from your Deck to your hand. You can only activate 1 card of this name per
// turn. If this Set card is destroyed by a card effect: you can Special Summon 1 Unchained card
// from your Deck. You can only use this effect of this card's name once per turn.
#include "families/unchained.h"

namespace c27412542 {

constexpr Passcode id = 27412542;

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsPreviousPosition(POS_FACEDOWN);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, unchained::Is), action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_DECK, unchained::Is), {}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UNCHAINED}};
}

}  // namespace c27412542
