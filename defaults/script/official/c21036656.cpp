// If this card is Normal or Special Summoned: you can discard 1 card; add 1 Plant or Insect Tuner
// of another name from your Deck to your hand. If a Plant or Insect Synchro monster is Special
// Summoned while this card is in your Graveyard: you can Special Summon this card, but banish it
// when it leaves the field. Each once per turn.
#include "card_script.h"
#include "families/graveyard_revivers.h"

namespace c21036656 {

constexpr Passcode id = 21036656;

static bool thfilter(Card c) {
  return c.IsRace(RACE_PLANT | RACE_INSECT) && c.IsType(TYPE_TUNER) && c.IsMonster() &&
         !c.IsCode(id);
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_PLANT | RACE_INSECT) && c.IsType(TYPE_SYNCHRO);
  });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCost(Cost::Discard())
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(graveyard_revivers::ReviveBanishedOnLeaving({.declares_player = true}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c21036656
