// When this card is sent to the Graveyard: you can banish it; Special Summon 1 copy of the named
// monster from your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat_deck_summons.h"

namespace c504700084 {

constexpr Passcode id = 504700084;
constexpr Passcode kSummoned = 52624755;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK;

static bool spfilter(Card c) { return c.IsCode(kSummoned); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::SelfBanish)
      .SetTarget(goat_deck_summons::SummonTarget(true, kPlaces))
      .SetOperation(goat_deck_summons::SummonFrom(kPlaces, spfilter))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSummoned}}; }

}  // namespace c504700084
