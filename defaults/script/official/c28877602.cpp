// If this card is Normal Summoned: you can Special Summon 1 Evolsaur monster from your hand.
#include "families/evolsaur.h"

namespace c28877602 {

constexpr Passcode id = 28877602;

static bool spfilter(Card c) { return c.IsSetCard(SET_EVOLSAUR); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(evolsaur::HandSummonTarget(spfilter, evolsaur::kFromNormalSummon))
      .SetOperation(evolsaur::HandSummonOperation(spfilter, evolsaur::kFromNormalSummon))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_EVOLSAUR}};
}

}  // namespace c28877602
