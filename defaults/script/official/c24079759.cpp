// You can detach 1 material from a monster on the field; Special Summon this card from your hand.
// If this card is Normal or Special Summoned: you can add 1 Goblin Rider Spell/Trap from your Deck
// to your hand. You can use each effect only once per turn.
#include "card_script.h"
#include "families/goblin.h"

namespace c24079759 {

constexpr Passcode id = 24079759;

static bool thfilter(Card c) { return c.IsSetCard(SET_GOBLIN_RIDER) && c.IsSpellTrap(); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(goblin::DetachSummonTarget)
      .SetOperation(goblin::DetachSummonOperation)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GOBLIN_RIDER}};
}

}  // namespace c24079759
