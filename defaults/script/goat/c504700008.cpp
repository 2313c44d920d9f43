// FLIP: You can Special Summon 1 copy of the named monster from your Deck in face-down Defense
// Position. If there is none, show your Deck.
#include "families/goat_deck_summons.h"

namespace c504700008 {

constexpr Passcode id = 504700008;
constexpr Passcode kSummoned = 6104968;

static bool spfilter(Card c) { return c.IsCode(kSummoned); }

static void initial_effect(Card c) {
  OptionalFlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(goat_deck_summons::SummonTarget(true, LOCATION_DECK))
      .SetOperation(goat_deck_summons::SummonFrom(LOCATION_DECK, spfilter, POS_FACEDOWN_DEFENSE,
                                                  /*first=*/true))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700008
