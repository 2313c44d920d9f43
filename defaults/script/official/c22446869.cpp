// You can discard 1 other WATER monster; Special Summon this card from your hand. When this card is
// Special Summoned this way: you can add 1 Level 4 or lower Mermail monster from your Deck to your
// hand. You can use this effect of this card's name only once per turn.
#include "families/mermail.h"

namespace c22446869 {

constexpr Passcode id = 22446869;

static bool searched(Card c) { return mermail::IsMonster(c) && c.IsLevelBelow(4); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(mermail::DiscardWater(1))
      .SetTarget(mermail::OwnSummonTarget)
      .SetOperation(mermail::OwnSummonOperation)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, searched)))
      .SetCountLimit(1, id)
      .SetCondition(aux::SummonedByOwnEffect)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MERMAIL}};
}

}  // namespace c22446869
