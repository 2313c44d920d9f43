// If this card on the field is destroyed and sent to the Graveyard: you can Special Summon 1
// Mermail card from your Deck, except a card with this card's name. You can use this effect of this
// card's name only once per turn.
#include "families/mermail.h"

namespace c23899727 {

constexpr Passcode id = 23899727;

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static bool summoned(Card c) { return mermail::Is(c) && c.GetCode() != id; }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_DECK, summoned), {}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MERMAIL}};
}

}  // namespace c23899727
