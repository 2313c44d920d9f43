// You can control only 1 face-up card of this name. If this card is Normal or Special Summoned: you
// can add 1 Generaider card or Plant monster from your Deck to your hand, except a card of this
// name. Once per turn by name.
#include "card_script.h"

namespace c13903402 {

constexpr Passcode id = 13903402;

static bool searchable(Card c) {
  return !c.IsCode(id) && ((c.IsMonster() && c.IsRace(RACE_PLANT)) || c.IsSetCard(SET_GENERAIDER));
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searchable), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GENERAIDER}};
}

}  // namespace c13903402
