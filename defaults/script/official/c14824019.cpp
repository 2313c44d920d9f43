// If this card is Normal Summoned or flipped face-up: add 1 Spellbook Spell from your Deck to your
// hand.
#include "families/spellbook.h"

namespace c14824019 {

constexpr Passcode id = 14824019;

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Forced(spellbook::Search(action::Chosen::kForNoPlayer)))
      .RegisterWithClones({EVENT_FLIP});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPELLBOOK}};
}

}  // namespace c14824019
