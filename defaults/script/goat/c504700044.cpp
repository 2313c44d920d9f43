// FLIP: Special Summon 1 monster of the archetype with 1500 or less ATK from your Deck. If there is
// none, show your Deck.
#include "families/goat_deck_summons.h"

namespace c504700044 {

constexpr Passcode id = 504700044;
constexpr Archetype kArchetype{0x2e};

static bool spfilter(Card c) {
  return c.IsMonster() && c.IsSetCard(kArchetype) && c.IsAttackBelow(1500);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(goat_deck_summons::SummonTarget(false, LOCATION_DECK))
      .SetOperation(goat_deck_summons::SummonFrom(LOCATION_DECK, spfilter))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {kArchetype}};
}

}  // namespace c504700044
