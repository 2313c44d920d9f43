// If this card is Normal, Flip or Special Summoned: you can add 1 Machine Angel Spell or 1 card
// 95658967 from your Deck to your hand; once per turn by name.
#include "card_script.h"

namespace c28053106 {

constexpr Passcode id = 28053106;
constexpr Passcode kRitualSpell = 95658967;

static bool thfilter(Card c) {
  return (c.IsSpell() && c.IsSetCard(SET_MACHINE_ANGEL)) || c.IsCode(kRitualSpell);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualSpell},
          .listed_series = {SET_MACHINE_ANGEL}};
}

}  // namespace c28053106
