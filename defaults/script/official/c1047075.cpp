// If Normal or Special Summoned: add a Spell or Trap that mentions CARD_FLAME_SWORDSMAN from the
// Deck to the hand. If sent to the Graveyard: send that monster, or one of another name than this
// that mentions it, from the Deck or Extra Deck to the Graveyard. Each once per turn.
#include "card_script.h"

namespace c1047075 {

constexpr Passcode id = 1047075;

static bool thfilter(Card c) { return c.IsSpellTrap() && c.ListsCode(CARD_FLAME_SWORDSMAN); }

static bool tgfilter(Card c) {
  return !c.IsCode(id) &&
         (c.IsCode(CARD_FLAME_SWORDSMAN) || (c.IsMonster() && c.ListsCode(CARD_FLAME_SWORDSMAN)));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SendToGrave(Yours(LOCATION_DECK | LOCATION_EXTRA, tgfilter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_FLAME_SWORDSMAN, id}};
}

}  // namespace c1047075
