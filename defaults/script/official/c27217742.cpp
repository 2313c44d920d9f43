// When Normal Summoned: add a Level 4 LIGHT Thunder monster of another name from the Deck to the
// hand.
#include "card_script.h"

namespace c27217742 {

constexpr Passcode id = 27217742;

static bool filter(Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_THUNDER) && c.GetLevel() == 4 &&
         !c.IsCode(id);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, filter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c27217742
