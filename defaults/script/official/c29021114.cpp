// If this card is Normal or Special Summoned: you can Special Summon 1 Level 4 Machine monster from
// your hand. If this card is destroyed by battle or card effect: you can Special Summon 1 Level 4
// GADGET monster from your Deck, except one of this name. You can use only one of these effects per
// turn, and only once that turn.
#include "card_script.h"

namespace c29021114 {

constexpr Passcode id = 29021114;

static bool handfilter(Card c) { return c.IsRace(RACE_MACHINE) && c.GetLevel() == 4; }

static bool deckfilter(Card c) {
  return c.IsSetCard(SET_GADGET) && c.GetLevel() == 4 && !c.IsCode(id);
}

static bool spcon(const Call& call) { return (call.r & (REASON_EFFECT | REASON_BATTLE)) != 0; }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, handfilter), {}, action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_DECK, deckfilter), {}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GADGET}};
}

}  // namespace c29021114
