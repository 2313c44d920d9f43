// If Normal or Special Summoned: add a Level 5 Fiend or CARD_CHIMERA_FUSION from the Deck to the
// hand. If sent to the Graveyard as Fusion material: add an Illusion monster from the Deck to the
// hand. Each once per turn.
#include "card_script.h"

namespace c23076639 {

constexpr Passcode id = 23076639;

static bool thfilter(Card c) {
  return (c.IsLevel(5) && c.IsRace(RACE_FIEND)) || c.IsCode(CARD_CHIMERA_FUSION);
}

static bool is_illusion(Card c) { return c.IsRace(RACE_ILLUSION); }

static bool was_fused(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && (call.r & REASON_FUSION);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, is_illusion)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(was_fused)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_CHIMERA_FUSION}};
}

}  // namespace c23076639
