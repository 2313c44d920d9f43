// If this card is sent to the Graveyard as Synchro Material: you can add 1 "Fusion" Spell from your
// Deck to your hand.
#include "card_script.h"

namespace c15839054 {

constexpr Passcode id = 15839054;

static bool thfilter(Card c) { return c.IsSpell() && c.IsSetCard(SET_FUSION); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(step::SentAsSynchroMaterial)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FUSION}};
}

}  // namespace c15839054
