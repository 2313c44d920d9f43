// If this card is Normal Summoned: you can add 1 Gem-Knight monster from your Deck to your hand.
#include "families/gem.h"

namespace c27004302 {

constexpr Passcode id = 27004302;

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(gem::SearchDeck(gem::IsGemKnightMonster))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GEM_KNIGHT}};
}

}  // namespace c27004302
