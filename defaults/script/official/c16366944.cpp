// If this card is sent from the field to the Graveyard: Special Summon 1 Level 4 or lower
// BUTTERSPY monster from your Deck.
#include "card_script.h"

namespace c16366944 {

constexpr Passcode id = 16366944;

static bool spfilter(Card c) { return c.IsLevelBelow(4) && c.IsSetCard(SET_BUTTERSPY); }

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_DECK, spfilter)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUTTERSPY}};
}

}  // namespace c16366944
